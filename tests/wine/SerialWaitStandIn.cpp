// A test-only stand-in for one thing Wine 8 does not do; Windows needs none of it, and it does nothing there.
//
// Qt's Windows serial port waits for received bytes with an overlapped WaitCommEvent (EV_RXCHAR, no event
// handle) and starts a read only when that wait completes on the I/O completion port the port is tied to.
// Wine 8 blocks the calling thread in such a wait, gives it up at once on a pseudo-terminal (it cannot read a
// pty's modem lines), and never posts the wait's completion to the port: under Wine the program receives nothing.
//
// The Windows tests load this DLL as version.dll beside velmora.exe and velmora-cli.exe (both import VERSION.dll;
// WINEDLLOVERRIDES="version=n,b"). Before main() it patches the exe's own imports of WaitCommEvent,
// CreateIoCompletionPort, CancelIo and CancelIoEx (Qt is linked into the exe, so its calls go through them): an
// overlapped wait returns ERROR_IO_PENDING, and a worker thread that looks at the input queue every millisecond
// completes it as Windows does: the event mask written, the OVERLAPPED's status and size, its event set, and a
// packet on the completion port the handle is tied to. Reading, writing and everything else stay Wine's.
// version.def forwards the real exports to the code Wine's own version.dll calls.

#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

// The kernel's own way to queue a completion with a status: PostQueuedCompletionStatus always posts success.
using NtSetIoCompletionFunction = LONG(WINAPI*)(HANDLE port, ULONG_PTR key, ULONG_PTR context, LONG status,
                                                SIZE_T information);
constexpr LONG kStatusSuccess = 0;
constexpr LONG kStatusPending = 0x103;
constexpr LONG kStatusCancelled = LONG(0xC0000120);
constexpr int kSlots = 64;

struct PortTie { // a handle tied to a completion port by CreateIoCompletionPort
    HANDLE file;
    HANDLE port;
    ULONG_PTR key;
};
struct PendingWait {
    HANDLE file;
    DWORD* events;
    OVERLAPPED* overlapped; // null: the slot is free
};

PortTie ties[kSlots];
PendingWait waits[kSlots];
CRITICAL_SECTION lock;
HANDLE waitStarted;
HANDLE worker;
DWORD pollMs = 1; // VELMORA_STANDIN_POLL_MS sets another, for the benchmark that weighs this poll's cost
NtSetIoCompletionFunction ntSetIoCompletion;

decltype(&WaitCommEvent) wineWaitCommEvent;
decltype(&CreateIoCompletionPort) wineCreateIoCompletionPort;
decltype(&CancelIo) wineCancelIo;
decltype(&CancelIoEx) wineCancelIoEx;

// Under the lock.
void complete(PendingWait& wait, LONG status, DWORD events) {
    OVERLAPPED* overlapped = wait.overlapped;
    if (status == kStatusSuccess && wait.events)
        *wait.events = events;
    overlapped->InternalHigh = status == kStatusSuccess ? sizeof(DWORD) : 0;
    overlapped->Internal = ULONG(status);
    // The low bit of hEvent asks for no completion packet.
    const ULONG_PTR event = ULONG_PTR(overlapped->hEvent);
    if (event & ~ULONG_PTR(1))
        SetEvent(HANDLE(event & ~ULONG_PTR(1)));
    if (!(event & 1))
        for (const PortTie& tie : ties)
            if (tie.file == wait.file && tie.port)
                ntSetIoCompletion(tie.port, tie.key, ULONG_PTR(overlapped), status, overlapped->InternalHigh);
    wait = {};
}

DWORD WINAPI watchInputQueues(void*) {
    for (;;) {
        bool pending = false;
        EnterCriticalSection(&lock);
        for (PendingWait& wait : waits) {
            if (!wait.overlapped)
                continue;
            DWORD errors = 0;
            COMSTAT status{};
            if (!ClearCommError(wait.file, &errors, &status))
                complete(wait, kStatusCancelled, 0); // the handle or its device is gone, as a closed handle's wait ends
            else if (status.cbInQue > 0)
                complete(wait, kStatusSuccess, EV_RXCHAR);
            else
                pending = true;
        }
        LeaveCriticalSection(&lock);
        WaitForSingleObject(waitStarted, pending ? pollMs : INFINITE);
    }
}

BOOL WINAPI waitCommEvent(HANDLE file, DWORD* events, OVERLAPPED* overlapped) {
    DWORD mask = 0;
    if (!overlapped || !GetCommMask(file, &mask) || mask != EV_RXCHAR)
        return wineWaitCommEvent(file, events, overlapped); // not what Qt waits for
    EnterCriticalSection(&lock);
    PendingWait* free = nullptr;
    for (PendingWait& wait : waits) {
        if (wait.overlapped && wait.file == file) { // one wait at a time per handle
            LeaveCriticalSection(&lock);
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        if (!wait.overlapped && !free)
            free = &wait;
    }
    if (!free) {
        LeaveCriticalSection(&lock);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    overlapped->Internal = kStatusPending;
    overlapped->InternalHigh = 0;
    if (ULONG_PTR(overlapped->hEvent) & ~ULONG_PTR(1))
        ResetEvent(HANDLE(ULONG_PTR(overlapped->hEvent) & ~ULONG_PTR(1)));
    *free = {file, events, overlapped};
    if (!worker)
        worker = CreateThread(nullptr, 0, watchInputQueues, nullptr, 0, nullptr);
    LeaveCriticalSection(&lock);
    SetEvent(waitStarted);
    SetLastError(ERROR_IO_PENDING);
    return FALSE;
}

HANDLE WINAPI createIoCompletionPort(HANDLE file, HANDLE existingPort, ULONG_PTR key, DWORD threads) {
    const HANDLE port = wineCreateIoCompletionPort(file, existingPort, key, threads);
    if (!port || file == INVALID_HANDLE_VALUE)
        return port;
    EnterCriticalSection(&lock);
    PortTie* slot = nullptr;
    for (PortTie& tie : ties)
        if (tie.file == file || (!tie.port && !slot))
            slot = &tie;
    if (slot)
        *slot = {file, port, key};
    LeaveCriticalSection(&lock);
    return port;
}

// Ends this handle's pending wait (or only the one given) as cancelled; whether there was one.
bool cancelWaits(HANDLE file, OVERLAPPED* only) {
    bool cancelled = false;
    EnterCriticalSection(&lock);
    for (PendingWait& wait : waits)
        if (wait.overlapped && wait.file == file && (!only || wait.overlapped == only)) {
            complete(wait, kStatusCancelled, 0);
            cancelled = true;
        }
    LeaveCriticalSection(&lock);
    return cancelled;
}

BOOL WINAPI cancelIo(HANDLE file) {
    cancelWaits(file, nullptr);
    return wineCancelIo(file);
}

BOOL WINAPI cancelIoEx(HANDLE file, OVERLAPPED* overlapped) {
    const bool cancelled = cancelWaits(file, overlapped);
    if (wineCancelIoEx(file, overlapped))
        return TRUE;
    return cancelled && GetLastError() == ERROR_NOT_FOUND; // nothing of Wine's pending, but a wait was ours
}

struct Hook {
    const char* name;
    void* replacement;
    void** wine;
};

// Replaces the exe's imports from kernel32; false when any of them is not there.
bool patchImports() {
    const Hook hooks[] = {
        {"WaitCommEvent", reinterpret_cast<void*>(waitCommEvent), reinterpret_cast<void**>(&wineWaitCommEvent)},
        {"CreateIoCompletionPort", reinterpret_cast<void*>(createIoCompletionPort),
         reinterpret_cast<void**>(&wineCreateIoCompletionPort)},
        {"CancelIo", reinterpret_cast<void*>(cancelIo), reinterpret_cast<void**>(&wineCancelIo)},
        {"CancelIoEx", reinterpret_cast<void*>(cancelIoEx), reinterpret_cast<void**>(&wineCancelIoEx)},
    };
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleW(nullptr));
    const auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    int patched = 0;
    for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); dll->Name; ++dll) {
        if (lstrcmpiA(reinterpret_cast<char*>(base + dll->Name), "kernel32.dll") != 0)
            continue;
        auto* name = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->OriginalFirstThunk);
        auto* address = reinterpret_cast<IMAGE_THUNK_DATA*>(base + dll->FirstThunk);
        for (; name->u1.AddressOfData; ++name, ++address) {
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal))
                continue;
            const char* imported = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + name->u1.AddressOfData)->Name;
            for (const Hook& hook : hooks) {
                if (std::strcmp(imported, hook.name) != 0)
                    continue;
                DWORD protection = 0;
                if (!VirtualProtect(&address->u1.Function, sizeof(void*), PAGE_READWRITE, &protection))
                    return false;
                *hook.wine = reinterpret_cast<void*>(address->u1.Function);
                address->u1.Function = reinterpret_cast<ULONG_PTR>(hook.replacement);
                VirtualProtect(&address->u1.Function, sizeof(void*), protection, &protection);
                ++patched;
            }
        }
    }
    return patched == int(sizeof(hooks) / sizeof(hooks[0]));
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (!GetProcAddress(ntdll, "wine_get_version"))
        return TRUE; // Windows: its own wait does all this
    ntSetIoCompletion = reinterpret_cast<NtSetIoCompletionFunction>(
        reinterpret_cast<void*>(GetProcAddress(ntdll, "NtSetIoCompletion")));
    wchar_t poll[16];
    const DWORD length = GetEnvironmentVariableW(L"VELMORA_STANDIN_POLL_MS", poll, 16);
    if (length > 0 && length < 16)
        pollMs = DWORD(_wtoi(poll));
    InitializeCriticalSection(&lock);
    waitStarted = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    // A program whose imports are not as expected does not start, rather than run without the stand-in.
    return ntSetIoCompletion && waitStarted && patchImports();
}
