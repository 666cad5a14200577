#include "flow/TransferProgress.h"

// The figures move first: a face that reads them while it shows a step sees that step in them.

void TransferProgress::Show_TxStart() {
    band.start(nowMs());
    shown.Show_TxStart();
}

void TransferProgress::Show_SizeTotal(std::int32_t size) {
    band.setTotal(size);
    shown.Show_SizeTotal(size);
}

void TransferProgress::Show_PacketNo(std::uint8_t number) {
    shown.Show_PacketNo(number);
}

void TransferProgress::Show_SizeTx(std::int32_t count) {
    band.setSent(count);
    shown.Show_SizeTx(count);
}

void TransferProgress::Show_TxComplete() {
    band.complete(nowMs());
    shown.Show_TxComplete();
}

void TransferProgress::Show_TxFailed(const UserText& reason) {
    band.givenUp(nowMs());
    shown.Show_TxFailed(reason);
}

void TransferProgress::Show_TxCancelled() {
    band.cancelledByDevice(nowMs());
    shown.Show_TxCancelled();
}
