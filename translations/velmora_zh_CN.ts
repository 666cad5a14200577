<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CliMain</name>
    <message>
        <source>cannot create the log folder %1</source>
        <translation>无法创建日志文件夹 %1</translation>
    </message>
    <message>
        <source>this line asks who works at it (operator = ask): give --operator NAME</source>
        <translation>本产线要求登记操作员（operator = ask）：请用 --operator NAME 指定</translation>
    </message>
    <message>
        <source>Operator (name or badge): </source>
        <translation>操作员（姓名或工牌号）：</translation>
    </message>
    <message>
        <source>nobody signed on: this line asks who works at it</source>
        <translation>无人登录：本产线要求登记操作员</translation>
    </message>
    <message>
        <source>--scan reads each unit&apos;s label on a terminal, and standard input is none</source>
        <translation>--scan 需要在终端上读取每台设备的标签，但标准输入不是终端</translation>
    </message>
    <message>
        <source>--next-device enter waits for Enter on a terminal, and standard input is none</source>
        <translation>--next-device enter 需要在终端上等待按 Enter 键，但标准输入不是终端</translation>
    </message>
    <message>
        <source>cannot create the folder %1 for the records that wait for the line&apos;s database</source>
        <translation>无法创建文件夹 %1（用于存放等待写入产线数据库的记录）</translation>
    </message>
    <message>
        <source>every record is on the line&apos;s database</source>
        <translation>所有记录均已写入产线数据库</translation>
    </message>
    <message>
        <source>%1; they go when velmora-cli next runs with this database</source>
        <translation>%1；下次 velmora-cli 使用此数据库运行时将发送这些记录</translation>
    </message>
</context>
<context>
    <name>CliOptions</name>
    <message>
        <source>Loads a firmware image into one or more devices over serial lines with YMODEM, without the window: the
same sequence and the same bytes on the line as Velmora. Per port: open it at 115200 8N1, send
&quot;upgrade&quot; and a carriage return, wait for the device&apos;s answer, send &quot;1&quot;, wait for its receiver,
send the file. All ports run at once.

Exit codes: 0 every port succeeded; 1 a port failed; 2 nothing was attempted (bad usage, a port name
not understood, a file that cannot be sent); 3 a result could not be stored in the results file; 130
interrupted (Ctrl-C or SIGTERM) and 129 hung up (SIGHUP), after cancelling every running transfer on its
line.

The records the line has kept (a unit&apos;s history, a station&apos;s day, the yield): velmora-cli records --help.</source>
        <translation>通过 YMODEM 经串口将固件镜像加载到一台或多台设备，不使用窗口：执行步骤及串口上的字节与 Velmora
完全相同。每个端口：以 115200 8N1 打开，发送 &quot;upgrade&quot; 和回车，等待设备应答，发送 &quot;1&quot;，等待其接收端
就绪，然后发送文件。所有端口同时运行。

退出码：0 所有端口均成功；1 有端口失败；2 未执行任何操作（用法错误、端口名无法识别、文件无法发送）；
3 有结果无法存入结果文件；130 被中断（Ctrl-C 或 SIGTERM），129 被挂断（SIGHUP），均在取消各自线路上
正在进行的所有传输之后退出。

产线保存的记录（设备的历史、工位的当日记录、良率）：velmora-cli records --help。</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>A device to upgrade: Com1..Com8 as the window maps them, or the system&apos;s name of the device (/dev/ttyUSB0, /dev/serial/by-id/..., COM12). Give it once per device.</source>
        <translation>要升级的设备：Com1..Com8（与窗口中的映射相同），或系统中的设备名（/dev/ttyUSB0、/dev/serial/by-id/...、COM12）。每台设备指定一次。</translation>
    </message>
    <message>
        <source>Line speed (default 115200), for a device whose line runs faster.</source>
        <translation>波特率（默认 115200），用于串口速率更高的设备。</translation>
    </message>
    <message>
        <source>The device&apos;s answer to the upgrade request is complete when it has printed TEXT (default: when it has printed something and then been quiet for half a second).</source>
        <translation>设备打印出 TEXT 时，即认为其对升级请求的应答已完整（默认：设备打印内容后静默半秒）。</translation>
    </message>
    <message>
        <source>Seconds to wait for the answer to the upgrade request (default 10).</source>
        <translation>等待升级请求应答的秒数（默认 10）。</translation>
    </message>
    <message>
        <source>Seconds to wait for the device&apos;s receiver to ask for the file (default 60).</source>
        <translation>等待设备接收端请求文件的秒数（默认 60）。</translation>
    </message>
    <message>
        <source>Seconds without progress during the transfer (no block, EOT or end acknowledged, whatever else the device prints) before the tool cancels it (default 30).</source>
        <translation>传输期间无进展（没有块、EOT 或结束得到确认，无论设备另外打印了什么）达到此秒数后，取消传输（默认 30）。</translation>
    </message>
    <message>
        <source>Cancel a device that has asked for the same packet again N times in a row (default 10, 1 to 1000).</source>
        <translation>设备连续 N 次重新请求同一数据包时，取消该设备的升级（默认 10，范围 1 到 1000）。</translation>
    </message>
    <message>
        <source>Send each packet at least MS milliseconds after the device&apos;s answer that asks for it (default 0), for devices that write flash after they acknowledge a block.</source>
        <translation>在设备请求某数据包的应答之后，至少等待 MS 毫秒再发送该数据包（默认 0），适用于确认块之后才写入闪存的设备。</translation>
    </message>
    <message>
        <source>Send neither &quot;upgrade&quot; nor &quot;1&quot;: the device waits in its receiver already.</source>
        <translation>不发送 &quot;upgrade&quot; 和 &quot;1&quot;：设备的接收端已在等待。</translation>
    </message>
    <message>
        <source>After the transfer, the device has taken the image when it prints TEXT. May be given several times.</source>
        <translation>传输结束后，设备打印 TEXT 即表示已接受固件镜像。可多次指定。</translation>
    </message>
    <message>
        <source>After the transfer, the device has not taken the image when it prints TEXT (the line is the reason). May be given several times. With only --fail-text, a device that prints none of them in time has passed.</source>
        <translation>传输结束后，设备打印 TEXT 即表示未接受固件镜像（该行即为原因）。可多次指定。若只指定了 --fail-text，设备在时限内未打印其中任何一项即为通过。</translation>
    </message>
    <message>
        <source>Seconds to wait for --pass-text or --fail-text after the transfer (default 30); no verdict in time fails the device.</source>
        <translation>传输结束后等待 --pass-text 或 --fail-text 的秒数（默认 30）；超时仍无判定，则判该设备失败。</translation>
    </message>
    <message>
        <source>A regular expression whose first capture group, in what the device prints before the transfer, is its identity (serial number): in each result, in the log, and never upgraded twice in a row on a port.</source>
        <translation>一个正则表达式：在设备传输前打印的内容中，其第一个捕获组匹配到的即为设备标识（序列号），会写入每条结果和日志，且同一端口上不会连续两次升级同一设备。</translation>
    </message>
    <message>
        <source>Print one JSON object per line for each device as it ends, instead of the progress lines.</source>
        <translation>每台设备结束时输出一个 JSON 对象（每行一个），而不是进度行。</translation>
    </message>
    <message>
        <source>Append each device&apos;s result to FILE as a JSON line as soon as it ends, whatever is printed.</source>
        <translation>每台设备一结束，就将其结果以一行 JSON 追加到 FILE，无论屏幕上输出什么。</translation>
    </message>
    <message>
        <source>Keep every result in a database that lasts: an SQLite FILE (made on first use), or the line&apos;s PostgreSQL server as libpq names it (postgresql://host/db?sslmode=verify-full, service=NAME), which all stations of a line share. A unit that passed with this image on any station is left alone. The password goes into libpq&apos;s password file (PGPASSFILE, ~/.pgpass), never here.</source>
        <translation>将每条结果保存在持久数据库中：SQLite 文件 FILE（首次使用时创建），或以 libpq 格式指定的产线 PostgreSQL 服务器（postgresql://host/db?sslmode=verify-full、service=NAME），由产线的所有工位共享。已在任一工位用此固件镜像通过的设备将被跳过。密码应放在 libpq 的密码文件中（PGPASSFILE、~/.pgpass），切勿写在此处。</translation>
    </message>
    <message>
        <source>With --records naming a server: this computer&apos;s own database, where every record is committed first and waits until the server has it (default: records.db in velmora-cli&apos;s folder of the user&apos;s data).</source>
        <translation>当 --records 指定服务器时：本机自己的数据库，每条记录先提交到这里，等待服务器接收（默认：velmora-cli 用户数据文件夹中的 records.db）。</translation>
    </message>
    <message>
        <source>Who works at the line: their name or badge goes into every record.</source>
        <translation>产线上的操作员：其姓名或工牌号将写入每条记录。</translation>
    </message>
    <message>
        <source>Upgrade a unit that passed with this image before all the same (a repaired unit); without it, such a unit is left alone.</source>
        <translation>即使设备之前已用此固件镜像通过，也照样升级（如返修的设备）；不指定此选项时，此类设备将被跳过。</translation>
    </message>
    <message>
        <source>Write what each device prints to a file per port in DIR, with a time stamp per line.</source>
        <translation>将每台设备打印的内容写入 DIR 中的文件（每个端口一个文件），每行带时间戳。</translation>
    </message>
    <message>
        <source>Copy what the devices print to stderr, each line after its port&apos;s name.</source>
        <translation>将设备打印的内容复制到 stderr，每行前加上其端口名。</translation>
    </message>
    <message>
        <source>Production loop: after each result start again on the same port with the next device (see --next-device). Ends on Ctrl-C or after --count devices.</source>
        <translation>生产循环：每得出一个结果后，在同一端口上对下一台设备重新开始（参见 --next-device）。按 Ctrl-C 或完成 --count 台设备后结束。</translation>
    </message>
    <message>
        <source>With --loop, how the next device shows that it is there: replug (default: the port goes and comes back, a USB device unplugged and the next plugged in), output (the line has been quiet for 2 s, then the device prints: the next device powered up on a fixed adapter), or enter (the operator presses Enter).</source>
        <translation>使用 --loop 时，下一台设备如何表明已就位：replug（默认：端口消失后又重新出现，即拔下一台 USB 设备并插上下一台）、output（线路静默 2 秒后设备开始打印：固定适配器上的下一台设备已上电）或 enter（操作员按 Enter 键）。</translation>
    </message>
    <message>
        <source>With --loop: end after N devices in all ports together.</source>
        <translation>使用 --loop 时：所有端口合计完成 N 台设备后结束。</translation>
    </message>
    <message>
        <source>With --loop, each unit&apos;s label is scanned (or typed) on the terminal before it starts: required (the label is its identity) or match (and the identity it prints with --id-pattern must be the label&apos;s, or it is left alone: identity_mismatch); off by default.</source>
        <translation>使用 --loop 时，每台设备开始前在终端上扫描（或输入）其标签：required（标签即为设备标识）或 match（且设备按 --id-pattern 打印的标识必须与标签一致，否则跳过该设备：identity_mismatch）；默认为 off。</translation>
    </message>
    <message>
        <source>What a label must look like, as a regular expression (e.g. ^SN-\d{6}$).</source>
        <translation>标签应有的格式，以正则表达式表示（例如 ^SN-\d{6}$）。</translation>
    </message>
    <message>
        <source>List the serial ports (with --json, one object per line) and exit.</source>
        <translation>列出串口（使用 --json 时每行一个对象）后退出。</translation>
    </message>
    <message>
        <source>Run the line a station profile describes (its image, checked against its SHA-256, ports, settings, results file and station name) as a production loop; options given beside it override it.</source>
        <translation>以生产循环方式运行工位配置文件所描述的产线（固件镜像及其 SHA-256 校验值、端口、设置、结果文件和工位名称）；同时给出的选项优先于配置文件。</translation>
    </message>
    <message>
        <source>The firmware image to send.</source>
        <translation>要发送的固件镜像。</translation>
    </message>
    <message>
        <source>Usage: %1 [options] --port PORT [--port PORT ...] FILE</source>
        <extracomment>The first line of the help: the option names, PORT and FILE stay as they are</extracomment>
        <translation>用法：%1 [选项] --port PORT [--port PORT ...] FILE</translation>
    </message>
    <message>
        <source>%1: %2
Try &apos;%1 --help&apos; for more.
</source>
        <translation>%1: %2
请运行“%1 --help”查看更多信息。
</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 被指定了两次</translation>
    </message>
    <message>
        <source>--list-ports lists the ports and upgrades nothing: give it without --port or a file</source>
        <translation>--list-ports 只列出端口，不升级任何设备：使用时请勿指定 --port 或文件</translation>
    </message>
    <message>
        <source>name at least one device with --port</source>
        <translation>请用 --port 指定至少一台设备</translation>
    </message>
    <message>
        <source>one firmware image at a time, not &apos;%1&apos; as well</source>
        <translation>一次只能指定一个固件镜像，不能同时指定“%1”</translation>
    </message>
    <message>
        <source>name the firmware image to send</source>
        <translation>请指定要发送的固件镜像</translation>
    </message>
    <message>
        <source>--count ends a production loop: use it with --loop</source>
        <translation>--count 用于结束生产循环：请与 --loop 一起使用</translation>
    </message>
    <message>
        <source>--next-device tells a production loop when to go on: use it with --loop</source>
        <translation>--next-device 指定生产循环何时继续：请与 --loop 一起使用</translation>
    </message>
    <message>
        <source>--results takes a file to append to</source>
        <translation>--results 需要指定一个要追加写入的文件</translation>
    </message>
    <message>
        <source>--records takes a database file or the line&apos;s server</source>
        <translation>--records 需要指定数据库文件或产线服务器</translation>
    </message>
    <message>
        <source>--records-journal keeps the records that wait for the line&apos;s server: give --records a server</source>
        <translation>--records-journal 用于保存等待写入产线服务器的记录：请用 --records 指定服务器</translation>
    </message>
    <message>
        <source>--operator takes the name or badge of who works at the line</source>
        <translation>--operator 需要指定产线操作员的姓名或工牌号</translation>
    </message>
</context>
<context>
    <name>CliRun</name>
    <message>
        <source>no port waits for a label: %1 is not taken</source>
        <translation>没有端口在等待标签：%1 未被采用</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Loads a firmware image into a device over a serial line with YMODEM.
Pick the port, Connect, Open the .bin file, Send Upgrade Request, then Send Upgrade File.</source>
        <extracomment>The help&apos;s description; the button captions in it are those of the window</extracomment>
        <translation>通过 YMODEM 经串口将固件镜像加载到设备。
选择端口，点击“连接”，点击“打开”选择 .bin 文件，点击“发送升级请求”，然后点击“发送升级文件”。</translation>
    </message>
    <message>
        <source>Send each packet at least MS milliseconds after the device&apos;s answer that asks for it (default 0: at once). For devices that write flash after they acknowledge a block and miss a block that comes too soon; 0 to %1.</source>
        <translation>在设备请求某数据包的应答之后，至少等待 MS 毫秒再发送该数据包（默认 0：立即发送）。适用于确认块之后才写入闪存、因而会漏收来得过快的块的设备；范围 0 到 %1。</translation>
    </message>
    <message>
        <source>Show the window and its messages in this language: %1 (default: the system&apos;s).</source>
        <extracomment>%1 the language codes (&quot;en, de, zh_CN&quot;)</extracomment>
        <translation>以此语言显示窗口及其消息：%1（默认：系统语言）。</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>用法：%1 [选项]</translation>
    </message>
    <message>
        <source>%1: %2.
</source>
        <extracomment>A refused --language: %1 the program, %2 why (&quot;the language &apos;fr&apos; is none of en, de, zh_CN&quot;)</extracomment>
        <translation>%1: %2。
</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.
</source>
        <translation>无法识别的参数“%1”。
</translation>
    </message>
    <message>
        <source>--answer-delay takes a whole number of milliseconds from 0 to %1, not &apos;%2&apos;.
</source>
        <translation>--answer-delay 需要 0 到 %1 之间的整数毫秒数，而不是“%2”。
</translation>
    </message>
</context>
<context>
    <name>ConsoleWriter</name>
    <message>
        <source>%1 messages dropped: the output did not take them in time</source>
        <translation>已丢弃 %1 条消息：输出端未能及时接收</translation>
    </message>
</context>
<context>
    <name>DeviceLogFile</name>
    <message>
        <source>cannot write the log %1: %2</source>
        <translation>无法写入日志 %1：%2</translation>
    </message>
</context>
<context>
    <name>DeviceSequence</name>
    <message>
        <source>the records did not answer within %1</source>
        <translation>记录查询未在 %1 内得到应答</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>已中断</translation>
    </message>
    <message>
        <source>Cancelled: interrupted.</source>
        <translation>已取消：被中断。</translation>
    </message>
    <message>
        <source>interrupted before the device&apos;s verdict</source>
        <translation>在设备给出判定之前被中断</translation>
    </message>
</context>
<context>
    <name>FailureText</name>
    <message>
        <source>no answer to the upgrade request within %1</source>
        <translation>升级请求在 %1 内无应答</translation>
    </message>
    <message>
        <source>the device did not print &quot;%1&quot; within %2</source>
        <translation>设备未在 %2 内打印“%1”</translation>
    </message>
    <message>
        <source>the device&apos;s receiver did not ask for the file within %1</source>
        <translation>设备接收端未在 %1 内请求文件</translation>
    </message>
    <message>
        <source>Cancelled: the device acknowledged nothing for %1.</source>
        <translation>已取消：设备在 %1 内未确认任何内容。</translation>
    </message>
    <message>
        <source>no verdict from the device within %1</source>
        <translation>设备未在 %1 内给出判定</translation>
    </message>
    <message>
        <source>the device reported: %1</source>
        <translation>设备报告：%1</translation>
    </message>
    <message>
        <source>the port stopped taking bytes (%1)</source>
        <translation>端口停止接收字节（%1）</translation>
    </message>
    <message>
        <source>the port went away (%1)</source>
        <translation>端口已消失（%1）</translation>
    </message>
    <message>
        <source>device %1 is being upgraded on %2 at the same time</source>
        <translation>设备 %1 同时正在 %2 上升级</translation>
    </message>
    <message>
        <source>the unit says nothing of who it is, its label %1: is the right unit on %2?</source>
        <translation>设备未报告其标识，其标签为 %1：%2 上的设备是否正确？</translation>
    </message>
    <message>
        <source>the unit says %1, its label %2: is the right unit on %3?</source>
        <translation>设备报告的标识为 %1，其标签为 %2：%3 上的设备是否正确？</translation>
    </message>
    <message>
        <source>Cancelled by the device.</source>
        <translation>已由设备取消。</translation>
    </message>
    <message>
        <source>Cancelled by the device: %1</source>
        <translation>已由设备取消：%1</translation>
    </message>
</context>
<context>
    <name>HistoryRecords</name>
    <message>
        <source>%1 %</source>
        <extracomment>A yield in percent</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>工位</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>固件镜像</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>用时（秒）</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>already upgraded</source>
        <translation>已升级</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>From the line&apos;s records</source>
        <translation>来自产线记录</translation>
    </message>
    <message>
        <source>From this station&apos;s records</source>
        <translation>来自本工位记录</translation>
    </message>
    <message>
        <source>From this station&apos;s records only: %1</source>
        <translation>仅来自本工位记录：%1</translation>
    </message>
    <message>
        <source>%1: no records, from the line&apos;s records</source>
        <translation>%1：无记录，来自产线记录</translation>
    </message>
    <message>
        <source>%1: 1 record, from the line&apos;s records</source>
        <translation>%1：1 条记录，来自产线记录</translation>
    </message>
    <message>
        <source>%1: %2 records, from the line&apos;s records</source>
        <translation>%1：%2 条记录，来自产线记录</translation>
    </message>
    <message>
        <source>%1: no records, from this station&apos;s records</source>
        <translation>%1：无记录，来自本工位记录</translation>
    </message>
    <message>
        <source>%1: 1 record, from this station&apos;s records</source>
        <translation>%1：1 条记录，来自本工位记录</translation>
    </message>
    <message>
        <source>%1: %2 records, from this station&apos;s records</source>
        <translation>%1：%2 条记录，来自本工位记录</translation>
    </message>
    <message>
        <source>%1: no records, from this station&apos;s records only: %2</source>
        <translation>%1：无记录，仅来自本工位记录：%2</translation>
    </message>
    <message>
        <source>%1: 1 record, from this station&apos;s records only: %2</source>
        <translation>%1：1 条记录，仅来自本工位记录：%2</translation>
    </message>
    <message>
        <source>%1: %2 records, from this station&apos;s records only: %3</source>
        <translation>%1：%2 条记录，仅来自本工位记录：%3</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>Type or scan a unit&apos;s identity</source>
        <translation>输入或扫描设备标识</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Already upgraded</source>
        <translation>已升级</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>良率</translation>
    </message>
    <message>
        <source>Today, from midnight</source>
        <translation>今日（从零点起）</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>History: %1</source>
        <translation>历史：%1</translation>
    </message>
    <message>
        <source>The line</source>
        <translation>产线</translation>
    </message>
    <message>
        <source>This station</source>
        <translation>本工位</translation>
    </message>
    <message>
        <source>Type or scan a unit&apos;s identity: its records on every station, newest first.</source>
        <translation>输入或扫描设备标识：显示其在所有工位上的记录，最新的在前。</translation>
    </message>
    <message>
        <source>%1: asking...</source>
        <translation>%1：正在查询...</translation>
    </message>
    <message>
        <source>asking...</source>
        <translation>正在查询...</translation>
    </message>
    <message>
        <source>%1: the records cannot be read: %2</source>
        <translation>%1：无法读取记录：%2</translation>
    </message>
    <message>
        <source>The records cannot be read: %1</source>
        <translation>无法读取记录：%1</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>the language &apos;%1&apos; is none of %2</source>
        <translation>语言“%1”不是 %2 中的任何一种</translation>
    </message>
    <message>
        <source>the translation into &apos;%1&apos; cannot be loaded</source>
        <translation>无法加载“%1”的翻译</translation>
    </message>
</context>
<context>
    <name>LanguageOption</name>
    <message>
        <source>The language of the help, the messages and the lines for people: en, de or zh_CN (default: a profile&apos;s language key, else the system&apos;s language). JSON, records and error codes are English in every language.</source>
        <translation>帮助、消息及面向人员的输出行所用的语言：en、de 或 zh_CN（默认：配置文件的 language 键，否则为系统语言）。JSON、记录和错误代码在所有语言中均为英文。</translation>
    </message>
</context>
<context>
    <name>LineOptions</name>
    <message>
        <source>%1 &apos;%2&apos; is no regular expression: %3</source>
        <translation>%1 的值“%2”不是有效的正则表达式：%3</translation>
    </message>
    <message>
        <source>%1 takes a number of seconds above 0 and up to %2, not &apos;%3&apos;</source>
        <extracomment>%1 is the setting&apos;s name (--answer-timeout on the command line, answer-timeout in a profile)</extracomment>
        <translation>%1 需要大于 0 且不超过 %2 的秒数，而不是“%3”</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &apos;%4&apos;</source>
        <extracomment>%1 is the setting&apos;s name (--baud on the command line, baud in a profile)</extracomment>
        <translation>%1 需要 %2 到 %3 之间的整数，而不是“%4”</translation>
    </message>
    <message>
        <source>%1 takes a text to wait for</source>
        <translation>%1 需要指定要等待的文本</translation>
    </message>
    <message>
        <source>%1 takes a text to look for</source>
        <translation>%1 需要指定要查找的文本</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; needs a capture group around the identity, as in &apos;Serial: (\S+)&apos;</source>
        <extracomment>The example in quotes is a regular expression, as it is written</extracomment>
        <translation>%1 的值“%2”需要用捕获组括住标识，例如 &apos;Serial: (\S+)&apos;</translation>
    </message>
    <message>
        <source>%1 is replug, output or enter, not &apos;%2&apos;</source>
        <extracomment>replug, output and enter are the setting&apos;s values, as they are written</extracomment>
        <translation>%1 只能是 replug、output 或 enter，而不是“%2”</translation>
    </message>
    <message>
        <source>%1 is required, match or off, not &apos;%2&apos;</source>
        <extracomment>required, match and off are the setting&apos;s values, as they are written</extracomment>
        <translation>%1 只能是 required、match 或 off，而不是“%2”</translation>
    </message>
    <message>
        <source>%1 is no setting of the line</source>
        <translation>%1 不是产线的设置项</translation>
    </message>
    <message>
        <source>%1ready-text waits for the answer to a request that %1no-request does not send</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile: %1ready-text is the setting&apos;s name</extracomment>
        <translation>%1ready-text 等待的是对请求的应答，而 %1no-request 不会发送该请求</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is both a %2pass-text and a %2fail-text</source>
        <extracomment>%2 is &quot;--&quot; on the command line and nothing in a profile: %2pass-text is the setting&apos;s name</extracomment>
        <translation>“%1”同时是 %2pass-text 和 %2fail-text</translation>
    </message>
    <message>
        <source>%1scan-pattern checks the labels that %1scan asks for: give %1scan required or match</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile; required and match are values, as written</extracomment>
        <translation>%1scan-pattern 用于检查 %1scan 要求扫描的标签：请指定 %1scan required 或 match</translation>
    </message>
    <message>
        <source>%1scan match compares the label with the identity the unit prints: give %1id-pattern</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile; match is a value, as written</extracomment>
        <translation>%1scan match 会将标签与设备打印的标识进行比较：请指定 %1id-pattern</translation>
    </message>
    <message>
        <source>%1scan asks for each unit&apos;s label in a production loop: give %1loop</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile: %1scan is the setting&apos;s name</extracomment>
        <translation>%1scan 在生产循环中要求扫描每台设备的标签：请指定 %1loop</translation>
    </message>
    <message>
        <source>%1verdict-timeout waits for %1pass-text or %1fail-text: give one</source>
        <extracomment>%1 is &quot;--&quot; on the command line and nothing in a profile: %1verdict-timeout is the setting&apos;s name</extracomment>
        <translation>%1verdict-timeout 用于等待 %1pass-text 或 %1fail-text：请指定其中之一</translation>
    </message>
</context>
<context>
    <name>LineRecords</name>
    <message>
        <source>1 record waits for the line&apos;s database</source>
        <translation>1 条记录正在等待写入产线数据库</translation>
    </message>
    <message>
        <source>%1 records wait for the line&apos;s database</source>
        <translation>%1 条记录正在等待写入产线数据库</translation>
    </message>
    <message>
        <source>1 record waits for the line&apos;s database: %1</source>
        <extracomment>%1: what the line&apos;s database, or the way to it, said</extracomment>
        <translation>1 条记录正在等待写入产线数据库：%1</translation>
    </message>
    <message>
        <source>%1 records wait for the line&apos;s database: %2</source>
        <extracomment>%2: what the line&apos;s database, or the way to it, said</extracomment>
        <translation>%1 条记录正在等待写入产线数据库：%2</translation>
    </message>
    <message>
        <source>cannot write the results file %1: %2</source>
        <translation>无法写入结果文件 %1：%2</translation>
    </message>
    <message>
        <source>the line&apos;s database did not answer within %1</source>
        <translation>产线数据库未在 %1 内应答</translation>
    </message>
</context>
<context>
    <name>LineServer</name>
    <message>
        <source>not connected</source>
        <translation>未连接</translation>
    </message>
    <message>
        <source>the line&apos;s database &apos;%1&apos; is named with a &apos;;&apos;, which Velmora cannot pass on</source>
        <translation>产线数据库名称“%1”中含有 &apos;;&apos;，Velmora 无法传递该名称</translation>
    </message>
    <message>
        <source>the line&apos;s database is named with a password: keep the password in libpq&apos;s password file (PGPASSFILE, ~/.pgpass, %APPDATA%\postgresql\pgpass.conf) or a service file, never in a profile or on the command line</source>
        <extracomment>The names in brackets are libpq&apos;s names for its password file, as they are written</extracomment>
        <translation>产线数据库的名称中含有密码：请将密码保存在 libpq 的密码文件（PGPASSFILE、~/.pgpass、%APPDATA%\postgresql\pgpass.conf）或服务文件中，切勿写在配置文件或命令行中</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no connection URI</source>
        <translation>“%1”不是连接 URI</translation>
    </message>
    <message>
        <source>the line&apos;s database is of a newer Velmora</source>
        <translation>产线数据库来自更新版本的 Velmora</translation>
    </message>
    <message>
        <source>the PostgreSQL driver of Qt (QPSQL) is not installed</source>
        <translation>未安装 Qt 的 PostgreSQL 驱动（QPSQL）</translation>
    </message>
    <message>
        <source>the line&apos;s database is of a newer Velmora (its schema is version %1, this Velmora knows up to %2): use that Velmora or a later one</source>
        <translation>产线数据库来自更新版本的 Velmora（其架构版本为 %1，本 Velmora 最高支持 %2）：请使用该版本或更高版本的 Velmora</translation>
    </message>
    <message>
        <source>the line&apos;s database has no records table of version %1, and this role cannot make it (%2): make it with the SQL in Velmora&apos;s README</source>
        <translation>产线数据库中没有版本 %1 的记录表，且当前角色无法创建该表（%2）：请用 Velmora README 中的 SQL 创建</translation>
    </message>
</context>
<context>
    <name>LineSession</name>
    <message>
        <source>the result of %1&apos;s device %2 could not be stored in %3: %4; no further device is started</source>
        <extracomment>%1: the port, %2: the device&apos;s number on it, %3: where the records go, %4: why</extracomment>
        <translation>%1 上第 %2 台设备的结果无法存入 %3：%4；不再启动后续设备</translation>
    </message>
</context>
<context>
    <name>LocalDatabase</name>
    <message>
        <source>the SQLite driver of Qt (QSQLITE) is not installed</source>
        <translation>未安装 Qt 的 SQLite 驱动（QSQLITE）</translation>
    </message>
    <message>
        <source>cannot open the records database %1: %2</source>
        <translation>无法打开记录数据库 %1：%2</translation>
    </message>
    <message>
        <source>%1 is no records database: %2</source>
        <translation>%1 不是记录数据库：%2</translation>
    </message>
    <message>
        <source>%1 is no records database</source>
        <translation>%1 不是记录数据库</translation>
    </message>
    <message>
        <source>%1 holds no records yet</source>
        <translation>%1 中尚无记录</translation>
    </message>
    <message>
        <source>the records database %1 is of a newer Velmora (its schema is version %2, this Velmora knows up to %3): use that Velmora or a later one</source>
        <translation>记录数据库 %1 来自更新版本的 Velmora（其架构版本为 %2，本 Velmora 最高支持 %3）：请使用该版本或更高版本的 Velmora</translation>
    </message>
    <message>
        <source>cannot set up the records database %1: %2</source>
        <translation>无法初始化记录数据库 %1：%2</translation>
    </message>
    <message>
        <source>the records database is not open</source>
        <translation>记录数据库未打开</translation>
    </message>
</context>
<context>
    <name>LockPassword</name>
    <message>
        <source>a lock is written %1$ITERATIONS$SALT$HASH</source>
        <extracomment>%1$ITERATIONS$SALT$HASH is how a lock is written in a profile: ITERATIONS, SALT and HASH are as they are</extracomment>
        <translation>锁的写法为 %1$ITERATIONS$SALT$HASH</translation>
    </message>
    <message>
        <source>a lock&apos;s iterations are a number from %1 to %2, not &apos;%3&apos;</source>
        <translation>锁的迭代次数应为 %1 到 %2 之间的数字，而不是“%3”</translation>
    </message>
    <message>
        <source>a lock&apos;s salt is at least %1 bytes in base64</source>
        <translation>锁的盐值至少应为 %1 字节（base64 编码）</translation>
    </message>
    <message>
        <source>a lock&apos;s hash is %1 bytes in base64</source>
        <translation>锁的哈希值应为 %1 字节（base64 编码）</translation>
    </message>
</context>
<context>
    <name>LoopSummary</name>
    <message>
        <source>passed</source>
        <extracomment>The headings of a production loop&apos;s summary: devices passed, failed, devices per hour, and the time each device took</extracomment>
        <translation>通过</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>per hour</source>
        <translation>每小时台数</translation>
    </message>
    <message>
        <source>time per device (least / median / most)</source>
        <translation>每台用时（最短 / 中位 / 最长）</translation>
    </message>
    <message>
        <source>all ports</source>
        <extracomment>The summary&apos;s last line, over every port</extracomment>
        <translation>所有端口</translation>
    </message>
</context>
<context>
    <name>Module_TxYmodem</name>
    <message>
        <source>Cancelled: the upgrade file was not found.</source>
        <translation>已取消：未找到升级文件。</translation>
    </message>
    <message>
        <source>Cancelled: the upgrade file is 2 GB or more.</source>
        <translation>已取消：升级文件达到或超过 2 GB。</translation>
    </message>
    <message>
        <source>Cancelled: the file name is too long.</source>
        <translation>已取消：文件名过长。</translation>
    </message>
    <message>
        <source>Cancelled: the upgrade file cannot be read.</source>
        <translation>已取消：无法读取升级文件。</translation>
    </message>
    <message>
        <source>Cancelled: the upgrade file got shorter.</source>
        <translation>已取消：升级文件变短了。</translation>
    </message>
    <message>
        <source>Cancelled: the device&apos;s line went away.</source>
        <translation>已取消：设备的串口已断开。</translation>
    </message>
    <message>
        <source>Cancelled: block 0 was resent %1 times in a row.</source>
        <translation>已取消：block 0 已连续重发 %1 次。</translation>
    </message>
    <message>
        <source>Cancelled: block %1 was resent %2 times in a row.</source>
        <translation>已取消：块 %1 已连续重发 %2 次。</translation>
    </message>
    <message>
        <source>Cancelled: EOT was sent again %1 times in a row.</source>
        <translation>已取消：EOT 已连续重发 %1 次。</translation>
    </message>
    <message>
        <source>Cancelled: the closing block was resent %1 times in a row.</source>
        <translation>已取消：结束块已连续重发 %1 次。</translation>
    </message>
</context>
<context>
    <name>OpenFailure</name>
    <message>
        <source>No such device: %1.</source>
        <translation>无此设备：%1。</translation>
    </message>
    <message>
        <source>Permission denied on %1: add your user to the group &apos;%2&apos; (sudo usermod -aG %2 $USER), then log out and in again.</source>
        <translation>无权访问 %1：请将您的用户加入“%2”组（sudo usermod -aG %2 $USER），然后注销并重新登录。</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it.</source>
        <translation>%1 正忙：另一个程序正在占用。</translation>
    </message>
    <message>
        <source>%1 could not be opened: %2.</source>
        <translation>无法打开 %1：%2。</translation>
    </message>
</context>
<context>
    <name>PortLine</name>
    <message>
        <source>idle</source>
        <extracomment>A port&apos;s state, as its tile and its line on the terminal show it</extracomment>
        <translation>空闲</translation>
    </message>
    <message>
        <source>requesting upgrade</source>
        <translation>正在请求升级</translation>
    </message>
    <message>
        <source>asking the line&apos;s records</source>
        <translation>正在查询产线记录</translation>
    </message>
    <message>
        <source>waiting for the receiver</source>
        <translation>正在等待接收端</translation>
    </message>
    <message>
        <source>sending</source>
        <extracomment>A port&apos;s state, as its tile and its line on the terminal show it</extracomment>
        <translation>正在发送</translation>
    </message>
    <message>
        <source>waiting for the verdict</source>
        <translation>正在等待判定</translation>
    </message>
    <message>
        <source>ending</source>
        <extracomment>A port&apos;s state, as its tile and its line on the terminal show it</extracomment>
        <translation>正在结束</translation>
    </message>
    <message>
        <source>stopped</source>
        <extracomment>A port&apos;s state, as its tile and its line on the terminal show it</extracomment>
        <translation>已停止</translation>
    </message>
    <message>
        <source>unplug for the next device</source>
        <translation>请拔下设备，换下一台</translation>
    </message>
    <message>
        <source>waiting for the port</source>
        <translation>正在等待端口</translation>
    </message>
    <message>
        <source>press Enter for the next device</source>
        <translation>按 Enter 键开始下一台设备</translation>
    </message>
    <message>
        <source>scan the next device&apos;s label</source>
        <translation>请扫描下一台设备的标签</translation>
    </message>
    <message>
        <source>scan the device&apos;s label</source>
        <translation>请扫描设备的标签</translation>
    </message>
    <message>
        <source>waiting for the next device</source>
        <translation>正在等待下一台设备</translation>
    </message>
    <message>
        <source>port name not understood</source>
        <translation>无法识别端口名</translation>
    </message>
    <message>
        <source>No such device: %1 has gone.</source>
        <translation>无此设备：%1 已消失。</translation>
    </message>
    <message>
        <source>cannot open the port: %1; trying again</source>
        <translation>无法打开端口：%1；正在重试</translation>
    </message>
    <message>
        <source>cannot open the port: %1</source>
        <translation>无法打开端口：%1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>%1 waits for no label now</source>
        <translation>%1 当前未在等待标签</translation>
    </message>
    <message>
        <source>the label is empty</source>
        <translation>标签为空</translation>
    </message>
    <message>
        <source>the label %1 is none of this line&apos;s (%2)</source>
        <extracomment>%2: the regular expression the line&apos;s labels match</extracomment>
        <translation>标签 %1 不属于本产线（%2）</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <source>PORT</source>
        <extracomment>A heading of --list-ports: the system&apos;s name of the port (/dev/ttyUSB0, COM3)</extracomment>
        <translation>端口</translation>
    </message>
    <message>
        <source>COM</source>
        <extracomment>A heading of --list-ports: the ComN (Com1..Com8) that leads to the port</extracomment>
        <translation>COM</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <extracomment>A heading of --list-ports: what the driver says the device is</extracomment>
        <translation>描述</translation>
    </message>
    <message>
        <source>MANUFACTURER</source>
        <translation>制造商</translation>
    </message>
    <message>
        <source>SERIAL</source>
        <extracomment>A heading of --list-ports: the device&apos;s serial number</extracomment>
        <translation>序列号</translation>
    </message>
    <message>
        <source>USB</source>
        <extracomment>A heading of --list-ports: the device&apos;s USB vendor and product (0403:6001)</extracomment>
        <translation>USB</translation>
    </message>
</context>
<context>
    <name>PortName</name>
    <message>
        <source>port name &apos;%1&apos; not understood: use Com1..Com8 or the device&apos;s name on this system</source>
        <translation>无法识别端口名“%1”：请使用 Com1..Com8 或本系统中的设备名</translation>
    </message>
    <message>
        <source>port &apos;%1&apos; is given twice</source>
        <translation>端口“%1”指定了两次</translation>
    </message>
    <message>
        <source>ports &apos;%1&apos; and &apos;%2&apos; are the same device (%3)</source>
        <translation>端口“%1”和“%2”是同一设备（%3）</translation>
    </message>
</context>
<context>
    <name>PortTile</name>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Scan the unit&apos;s label</source>
        <translation>请扫描设备标签</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed, %3 already upgraded</source>
        <translation>通过 %1，失败 %2，已升级 %3</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation>通过 %1，失败 %2</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>PreviousPass</name>
    <message>
        <source>passed on %1 at %2</source>
        <extracomment>%1: the station&apos;s name (or its computer&apos;s), %2: the time it passed, with its date when not today</extracomment>
        <translation>已于 %2 在 %1 通过</translation>
    </message>
</context>
<context>
    <name>ProgressReport</name>
    <message>
        <source>%1: device %2 started: %3, %4 bytes</source>
        <translation>%1：第 %2 台设备开始升级：%3，%4 字节</translation>
    </message>
    <message>
        <source>%1: press Enter for the next device</source>
        <translation>%1：按 Enter 键开始下一台设备</translation>
    </message>
    <message>
        <source>%1: scan the unit&apos;s label (or type it, then Enter)</source>
        <translation>%1：请扫描设备标签（或手动输入后按 Enter 键）</translation>
    </message>
    <message>
        <source>%1 passed, %2 failed</source>
        <translation>通过 %1，失败 %2</translation>
    </message>
    <message>
        <source>%1: %2 (%3 passed, %4 failed)</source>
        <translation>%1：%2（通过 %3，失败 %4）</translation>
    </message>
    <message>
        <source>%1: device %2: %3 (%4 passed, %5 failed)</source>
        <translation>%1：设备 %2：%3（通过 %4，失败 %5）</translation>
    </message>
    <message>
        <source>failed at %1 %: %2</source>
        <extracomment>How a device&apos;s upgrade ended. &quot;failed&quot; is the result&apos;s word as the records have it: it stays English</extracomment>
        <translation>failed: 进度 %1%，%2</translation>
    </message>
    <message>
        <source>ok: %1; the device reported: %2</source>
        <extracomment>How a device&apos;s upgrade ended. &quot;ok&quot; is the result&apos;s word as the records have it: it stays English</extracomment>
        <translation>ok: %1；设备报告：%2</translation>
    </message>
    <message>
        <source>%1 (only this station&apos;s records were asked: %2)</source>
        <translation>%1（仅查询了本工位的记录：%2）</translation>
    </message>
    <message>
        <source>%1: same device again: %2; not upgraded again</source>
        <translation>%1：仍是同一设备：%2；不再重复升级</translation>
    </message>
</context>
<context>
    <name>RecordsCommand</name>
    <message>
        <source>No records match.</source>
        <translation>没有匹配的记录。</translation>
    </message>
    <message>
        <source>From the line&apos;s database, %1.</source>
        <translation>来自产线数据库 %1。</translation>
    </message>
    <message>
        <source>From the records database %1.</source>
        <translation>来自记录数据库 %1。</translation>
    </message>
    <message>
        <source>a record&apos;s end (ended_at) is no time, and the records cannot be read past it</source>
        <translation>某条记录的结束时间（ended_at）不是有效时间，无法读取其后的记录</translation>
    </message>
    <message>
        <source>%1 records: cannot read the records: %2</source>
        <translation>%1 records：无法读取记录：%2</translation>
    </message>
    <message>
        <source>%1 records: cannot read the records: %2: %3</source>
        <translation>%1 records：无法读取记录：%2：%3</translation>
    </message>
    <message>
        <source>%1 records: the report is not written: %2
</source>
        <translation>%1 records：报告未写入：%2
</translation>
    </message>
    <message>
        <source>%1 records: wrote the shift report %2, 1 page</source>
        <translation>%1 records：已写入班次报告 %2，共 1 页</translation>
    </message>
    <message>
        <source>%1 records: wrote the shift report %2, %3 pages</source>
        <translation>%1 records：已写入班次报告 %2，共 %3 页</translation>
    </message>
</context>
<context>
    <name>RecordsListing</name>
    <message>
        <source>ENDED</source>
        <extracomment>The headings of the records&apos; table: when the record ended, the station, the port, the unit&apos;s identity, the result, the error code, the seconds it took</extracomment>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>工位</translation>
    </message>
    <message>
        <source>PORT</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>UNIT</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>RESULT</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>ERROR CODE</source>
        <translation>错误代码</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>秒数</translation>
    </message>
</context>
<context>
    <name>RecordsOptions</name>
    <message>
        <source>Lists the records a line has kept of its units, newest first: what happened to a unit, what a station did,
the yield of a day. The records are read from --records (an SQLite file, or the line&apos;s PostgreSQL server),
or from a station profile&apos;s (--profile); one of them is needed.

WHEN, for --since and --until: a date (2026-12-17, today, yesterday), a whole day of this computer&apos;s time;
or a date and time (2026-12-17T08:00, &quot;2026-12-17 08:00:30&quot;), this computer&apos;s time unless a zone follows
(2026-12-17T07:00Z, 2026-12-17T08:00+01:00). A record counts by the time it ended. --since takes records
from that time (a date: from its midnight) on; --until takes records before that time, and a date includes
its day: --since yesterday --until yesterday is all of yesterday, --until today is everything up to now.

Formats: table (the default): ended (this computer&apos;s time), station, port, unit, result, error code and
seconds in aligned columns, narrowed to fit a terminal. csv: every key of the record in columns (times in
UTC, as the record has them), a header row, RFC 4180 with CR LF line ends, UTF-8 with a byte order mark,
as Excel and other spreadsheets open it. json: one record per line, exactly as the results file has it.

--summary: per day (of this computer&apos;s time) and station: units passed, failed and already upgraded, the
yield (passed / (passed + failed)), units per hour (the day&apos;s records at that station over the hours from
the first one&apos;s start to the last one&apos;s end, breaks included) and the three most frequent error codes with
their counts; oldest day first.

--report FILE.pdf: the shift report of the span (--since, --until) as a PDF of a page or a few, of one
station (--station) or of every station in the records: stations, operators, images and their SHA-256,
passed, failed, yield and already upgraded (as --summary counts them), the units per clock hour as a bar
chart, the failures by error code, each port&apos;s counters and the slowest and fastest units. It takes the
name only once it is written whole. Not with --format, --summary or --unit.

Exit codes: 0 listed (also when no record matches) or the report written; 1 the records cannot be read, or
the report cannot be written; 2 bad usage.</source>
        <translation>列出产线为其设备保存的记录，最新的在前：某台设备经历了什么、某个工位做了什么、某天的良率。
记录从 --records（SQLite 文件或产线 PostgreSQL 服务器）或工位配置文件（--profile）中读取；二者必须提供其一。

WHEN（用于 --since 和 --until）：日期（2026-12-17、today、yesterday），表示本机时间的一整天；
或日期加时间（2026-12-17T08:00、&quot;2026-12-17 08:00:30&quot;），为本机时间，除非后面跟有时区
（2026-12-17T07:00Z、2026-12-17T08:00+01:00）。记录按其结束时间计。--since 取该时间（日期：从当天零点）
起的记录；--until 取该时间之前的记录，日期则包含当天：--since yesterday --until yesterday 即昨天全天，
--until today 即截至现在的全部记录。

格式：table（默认）：结束时间（本机时间）、工位、端口、设备、结果、错误代码和秒数，按列对齐，并收窄以适应
终端宽度。csv：记录的每个键各占一列（时间为 UTC，与记录中一致），带表头行，符合 RFC 4180，行尾为 CR LF，
UTF-8 编码并带字节顺序标记，便于 Excel 等电子表格打开。json：每行一条记录，与结果文件中的完全一致。

--summary：按天（本机时间）和工位统计：通过、失败和已升级的设备数，良率（通过 / (通过 + 失败)），每小时台数
（该工位当天的记录数除以从第一条记录开始到最后一条记录结束的小时数，含休息时间），以及出现次数最多的三个
错误代码及其次数；最早的一天在前。

--report FILE.pdf：将该时间段（--since、--until）的班次报告写成一页或数页的 PDF，范围为一个工位（--station）
或记录中的所有工位：工位、操作员、固件镜像及其 SHA-256，通过、失败、良率和已升级数（统计方式同 --summary），
按整点小时统计的设备数柱状图，按错误代码统计的失败，各端口的计数，以及最慢和最快的设备。文件完整写入后才
使用该文件名。不能与 --format、--summary 或 --unit 同时使用。

退出码：0 已列出（包括没有匹配记录时）或报告已写入；1 无法读取记录，或无法写入报告；2 用法错误。</translation>
    </message>
    <message>
        <source>--%1 takes a value</source>
        <translation>--%1 需要一个值</translation>
    </message>
    <message>
        <source>The records&apos; database: an SQLite FILE (a station&apos;s own), or the line&apos;s PostgreSQL server as libpq names it (postgresql://host/db?sslmode=verify-full, service=NAME); the password is in libpq&apos;s password file (PGPASSFILE, ~/.pgpass), never here.</source>
        <translation>记录数据库：SQLite 文件 FILE（工位自有的数据库），或按 libpq 命名方式指定的产线 PostgreSQL 服务器（postgresql://host/db?sslmode=verify-full、service=NAME）；密码保存在 libpq 的密码文件中（PGPASSFILE、~/.pgpass），切勿写在这里。</translation>
    </message>
    <message>
        <source>The records of the station this profile describes: its records key, or the database beside the profile when it has none. --records, when given too, is the one read.</source>
        <translation>此配置文件所描述工位的记录：取其 records 键；若没有该键，则取配置文件旁的数据库。同时给出 --records 时，读取的是 --records。</translation>
    </message>
    <message>
        <source>Only this unit&apos;s records: its identity (device_id), exactly.</source>
        <translation>仅此设备的记录：按其标识（device_id）精确匹配。</translation>
    </message>
    <message>
        <source>Only this station&apos;s records: its name, exactly.</source>
        <translation>仅此工位的记录：按其名称精确匹配。</translation>
    </message>
    <message>
        <source>Only records that ended at WHEN or later.</source>
        <translation>仅限在 WHEN 或之后结束的记录。</translation>
    </message>
    <message>
        <source>Only records that ended before WHEN (a date: up to its end).</source>
        <translation>仅限在 WHEN 之前结束的记录（日期：截至当天结束）。</translation>
    </message>
    <message>
        <source>table (the default), csv or json.</source>
        <translation>table（默认）、csv 或 json。</translation>
    </message>
    <message>
        <source>Per day and station: passed, failed, already upgraded, yield, units per hour, top error codes.</source>
        <translation>按天和工位统计：通过、失败、已升级、良率、每小时台数、最常见的错误代码。</translation>
    </message>
    <message>
        <source>The shift report of the records asked, as a PDF written to FILE.</source>
        <translation>所查询记录的班次报告，以 PDF 格式写入 FILE。</translation>
    </message>
    <message>
        <source>Usage: %1 (--records FILE|URL | --profile FILE) [options]</source>
        <extracomment>The first line of the help: the option names, FILE and URL stay as they are</extracomment>
        <translation>用法：%1 (--records FILE|URL | --profile FILE) [选项]</translation>
    </message>
    <message>
        <source>%1: %2 (see &apos;%1 --help&apos;)
</source>
        <translation>%1：%2（参见“%1 --help”）
</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no option of records</source>
        <translation>“%1”不是 records 的选项</translation>
    </message>
    <message>
        <source>--%1 is given twice</source>
        <translation>--%1 指定了两次</translation>
    </message>
    <message>
        <source>name the records with --records FILE|URL or --profile FILE</source>
        <translation>请用 --records FILE|URL 或 --profile FILE 指定记录</translation>
    </message>
    <message>
        <source>--%1 &apos;%2&apos; is no date or time: give 2026-12-17, today, yesterday, 2026-12-17T08:00 or 2026-12-17T07:00Z</source>
        <translation>--%1 “%2”不是日期或时间：请给出 2026-12-17、today、yesterday、2026-12-17T08:00 或 2026-12-17T07:00Z</translation>
    </message>
    <message>
        <source>--since %1 is not before --until %2: no record could match</source>
        <translation>--since %1 不早于 --until %2：不会有匹配的记录</translation>
    </message>
    <message>
        <source>--format is table, csv or json, not &apos;%1&apos;</source>
        <translation>--format 的值为 table、csv 或 json，而不是“%1”</translation>
    </message>
    <message>
        <source>--report and --%1 do not go together</source>
        <translation>--report 不能与 --%1 同时使用</translation>
    </message>
</context>
<context>
    <name>RecordsQuery</name>
    <message>
        <source>the line&apos;s database: %1</source>
        <extracomment>%1: why the line&apos;s database cannot be reached or used</extracomment>
        <translation>产线数据库：%1</translation>
    </message>
    <message>
        <source>%1: no such records database</source>
        <translation>%1：记录数据库不存在</translation>
    </message>
</context>
<context>
    <name>RecordsSummary</name>
    <message>
        <source>DAY</source>
        <extracomment>The headings of the records&apos; summary: the day, the station, the units passed, failed and already upgraded, the yield, units per hour, the most frequent error codes</extracomment>
        <translation>日期</translation>
    </message>
    <message>
        <source>STATION</source>
        <translation>工位</translation>
    </message>
    <message>
        <source>PASSED</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>ALREADY UPGRADED</source>
        <translation>已升级</translation>
    </message>
    <message>
        <source>YIELD</source>
        <translation>良率</translation>
    </message>
    <message>
        <source>UNITS/H</source>
        <translation>台/小时</translation>
    </message>
    <message>
        <source>TOP ERROR CODES</source>
        <translation>常见错误代码</translation>
    </message>
</context>
<context>
    <name>RecordsTable</name>
    <message>
        <source>unknown database error</source>
        <translation>未知的数据库错误</translation>
    </message>
</context>
<context>
    <name>ReportDialog</name>
    <message>
        <source>Shift report</source>
        <translation>班次报告</translation>
    </message>
    <message>
        <source>Save the shift report</source>
        <translation>保存班次报告</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF 文件 (*.pdf)</translation>
    </message>
    <message>
        <source>This station only (it has no name)</source>
        <translation>仅本工位（未命名）</translation>
    </message>
    <message>
        <source>This station only: %1</source>
        <translation>仅本工位：%1</translation>
    </message>
    <message>
        <source>Every station of the line</source>
        <translation>产线的所有工位</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起始时间</translation>
    </message>
    <message>
        <source>To</source>
        <translation>截止时间</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Write the report</source>
        <translation>生成报告</translation>
    </message>
    <message>
        <source>Times are this computer&apos;s.</source>
        <translation>时间均为本机时间。</translation>
    </message>
    <message>
        <source>The span ends before it starts: From must be before To.</source>
        <translation>时间段的结束早于开始：“起始时间”必须早于“截止时间”。</translation>
    </message>
    <message>
        <source>Name the file the report goes to.</source>
        <translation>请指定报告要写入的文件。</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>The whole line</source>
        <translation>整条产线</translation>
    </message>
    <message>
        <source>the first record</source>
        <translation>第一条记录</translation>
    </message>
    <message>
        <source>the last record</source>
        <translation>最后一条记录</translation>
    </message>
    <message>
        <source>From %1 to %2, in this computer&apos;s time (%3)</source>
        <translation>从 %1 到 %2，本机时间（%3）</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Shift report</source>
        <translation>班次报告</translation>
    </message>
    <message>
        <source>%1 Printed %2.</source>
        <translation>%1 打印于 %2。</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Yield</source>
        <translation>良率</translation>
    </message>
    <message>
        <source>Already upgraded</source>
        <translation>已升级</translation>
    </message>
    <message>
        <source>Units per hour</source>
        <translation>每小时台数</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>工位</translation>
    </message>
    <message>
        <source>none named</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Operators</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>nobody signed on</source>
        <translation>无人登录</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>none in this span</source>
        <translation>此时间段内没有记录</translation>
    </message>
    <message>
        <source>1 record, started %1, ended %2</source>
        <translation>1 条记录，开始于 %1，结束于 %2</translation>
    </message>
    <message>
        <source>%1 records, the first started %2, the last ended %3</source>
        <translation>%1 条记录，第一条开始于 %2，最后一条结束于 %3</translation>
    </message>
    <message>
        <source>Stations, operators and images</source>
        <translation>工位、操作员和固件镜像</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>固件镜像</translation>
    </message>
    <message>
        <source>%1 (1 record)</source>
        <translation>%1（1 条记录）</translation>
    </message>
    <message>
        <source>%1 (%2 records)</source>
        <translation>%1（%2 条记录）</translation>
    </message>
    <message>
        <source>SHA-256</source>
        <translation>SHA-256</translation>
    </message>
    <message>
        <source>No unit in this span.</source>
        <translation>此时间段内没有设备。</translation>
    </message>
    <message>
        <source>%1 (continued)</source>
        <translation>%1（续）</translation>
    </message>
    <message>
        <source>Failures by error code</source>
        <translation>按错误代码统计的失败</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>台数</translation>
    </message>
    <message>
        <source>Share of the failures</source>
        <translation>失败占比</translation>
    </message>
    <message>
        <source>No unit failed.</source>
        <translation>没有失败的设备。</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Units/h</source>
        <translation>台/小时</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>工位</translation>
    </message>
    <message>
        <source>Per port</source>
        <translation>各端口</translation>
    </message>
    <message>
        <source>No records.</source>
        <translation>没有记录。</translation>
    </message>
    <message>
        <source>Slowest units</source>
        <translation>最慢的设备</translation>
    </message>
    <message>
        <source>Fastest units</source>
        <translation>最快的设备</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>No unit passed.</source>
        <translation>没有通过的设备。</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Velmora %1, shift report: %2</source>
        <translation>Velmora %1，班次报告：%2</translation>
    </message>
    <message>
        <source>Shift report: %1</source>
        <translation>班次报告：%1</translation>
    </message>
    <message>
        <source>cannot write %1: the PDF could not be started</source>
        <translation>无法写入 %1：无法开始生成 PDF</translation>
    </message>
</context>
<context>
    <name>ResultsFile</name>
    <message>
        <source>nothing could be written</source>
        <translation>未能写入任何内容</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written</source>
        <translation>%2 字节中仅写入了 %1 字节</translation>
    </message>
    <message>
        <source>only %1 of its %2 bytes could be written: %3</source>
        <extracomment>%3: the system&apos;s reason</extracomment>
        <translation>%2 字节中仅写入了 %1 字节：%3</translation>
    </message>
    <message>
        <source>no descriptor for the file</source>
        <translation>该文件没有描述符</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>文件未打开</translation>
    </message>
    <message>
        <source>it could not be pushed to the disk: %1</source>
        <extracomment>it: the record&apos;s line, just written to the results file; %1: the system&apos;s reason</extracomment>
        <translation>该记录无法同步到磁盘：%1</translation>
    </message>
</context>
<context>
    <name>SetupDialog</name>
    <message>
        <source> s</source>
        <extracomment>After a number of seconds in a field, as in &quot;0.25 s&quot;</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>Set up the station</source>
        <translation>设置工位</translation>
    </message>
    <message>
        <source>Station name</source>
        <translation>工位名称</translation>
    </message>
    <message>
        <source>Binary Files (*.bin);;All files (*)</source>
        <translation>二进制文件 (*.bin);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>固件镜像</translation>
    </message>
    <message>
        <source>One per line: Com1, /dev/serial/by-path/..., COM12</source>
        <translation>每行一个：Com1、/dev/serial/by-path/...、COM12</translation>
    </message>
    <message>
        <source>Ports</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>replug: the port goes and comes back</source>
        <extracomment>replug, output and enter are the values the profile&apos;s next-device key takes: they stay as they are</extracomment>
        <translation>replug：端口断开后重新出现</translation>
    </message>
    <message>
        <source>output: the unit powers up and prints</source>
        <translation>output：设备上电并输出信息</translation>
    </message>
    <message>
        <source>enter: the operator presses Next</source>
        <translation>enter：操作员按“下一个”</translation>
    </message>
    <message>
        <source>Next unit</source>
        <translation>下一台设备</translation>
    </message>
    <message>
        <source>empty: the answer is over when the unit falls quiet</source>
        <translation>留空：设备不再输出即视为应答结束</translation>
    </message>
    <message>
        <source>Ready text</source>
        <translation>就绪文本</translation>
    </message>
    <message>
        <source>Pass texts</source>
        <translation>通过文本</translation>
    </message>
    <message>
        <source>Fail texts</source>
        <translation>失败文本</translation>
    </message>
    <message>
        <source>Identity pattern</source>
        <translation>标识模式</translation>
    </message>
    <message>
        <source>Answer time-out</source>
        <translation>应答超时</translation>
    </message>
    <message>
        <source>Start time-out</source>
        <translation>启动超时</translation>
    </message>
    <message>
        <source>Silence time-out</source>
        <translation>静默超时</translation>
    </message>
    <message>
        <source>Verdict time-out</source>
        <translation>判定超时</translation>
    </message>
    <message>
        <source>Most resends in a row</source>
        <translation>最多连续重发次数</translation>
    </message>
    <message>
        <source>JSON lines (*.jsonl);;All files (*)</source>
        <translation>JSON 行文件 (*.jsonl);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Results file</source>
        <translation>结果文件</translation>
    </message>
    <message>
        <source>Log folder</source>
        <translation>日志文件夹</translation>
    </message>
    <message>
        <source>the system&apos;s language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>Language</source>
        <extracomment>What the station speaks to its operators</extracomment>
        <translation>语言</translation>
    </message>
    <message>
        <source>Set up, Open profile and the tiles&apos; Stop wait for the engineer&apos;s password</source>
        <translation>“设置”、“打开配置文件”和面板上的“停止”需要工程师密码</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>不变</translation>
    </message>
    <message>
        <source>Lock password</source>
        <translation>锁定密码</translation>
    </message>
    <message>
        <source>Lock password again</source>
        <translation>再次输入锁定密码</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Save the station profile</source>
        <translation>保存工位配置文件</translation>
    </message>
    <message>
        <source>Station profiles (*.vstation)</source>
        <translation>工位配置文件 (*.vstation)</translation>
    </message>
    <message>
        <source>The two lock passwords differ: type the same one twice.</source>
        <translation>两次输入的锁定密码不一致：请输入相同的密码两次。</translation>
    </message>
    <message>
        <source>Type the lock&apos;s password twice, or leave the station without a lock.</source>
        <translation>请输入两次锁定密码，或不为工位设置锁定。</translation>
    </message>
</context>
<context>
    <name>StationCommandLine</name>
    <message>
        <source>Runs a production line of Velmora upgrades in a window: a tile per port of the station profile, each
port upgrading its units one after the other. Without a profile, Set up makes one.</source>
        <translation>在窗口中运行 Velmora 升级产线：工位配置文件中的每个端口对应一个面板，各端口逐台升级其设备。
没有配置文件时，可通过“设置”创建一个。</translation>
    </message>
    <message>
        <source>Start the station at once.</source>
        <translation>立即启动工位。</translation>
    </message>
    <message>
        <source>For the line&apos;s operator: a profile with a lock opens locked (as it does without this option too): Set up, Open profile and the tiles&apos; Stop wait for Unlock and the engineer&apos;s password.</source>
        <translation>供产线操作员使用：带锁定的配置文件以锁定状态打开（不加此选项时也是如此）：“设置”、“打开配置文件”和面板上的“停止”须先“解锁”并输入工程师密码。</translation>
    </message>
    <message>
        <source>The language the station speaks: %1. Without it, the profile&apos;s language key chooses, and without that the system&apos;s language.</source>
        <translation>工位使用的语言：%1。未指定时由配置文件的 language 键决定；若也没有，则使用系统语言。</translation>
    </message>
    <message>
        <source>The station profile to open (.vstation).</source>
        <translation>要打开的工位配置文件（.vstation）。</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [FILE]</source>
        <extracomment>The first line of --help; %1 is the program&apos;s name, FILE as the list of arguments names it</extracomment>
        <translation>用法：%1 [选项] [FILE]</translation>
    </message>
    <message>
        <source>One station profile at a time, not &apos;%1&apos; as well.
</source>
        <translation>一次只能打开一个工位配置文件，不能再加上“%1”。
</translation>
    </message>
    <message>
        <source>%1: %2
</source>
        <extracomment>A usage error: the program&apos;s name, then why (a language that is none of ours)</extracomment>
        <translation>%1：%2
</translation>
    </message>
</context>
<context>
    <name>StationModel</name>
    <message>
        <source>stopped</source>
        <extracomment>A tile&apos;s step: its port is out of the run</extracomment>
        <translation>已停止</translation>
    </message>
    <message>
        <source>NEXT UNIT</source>
        <extracomment>A tile&apos;s big words: the port waits for its next unit</extracomment>
        <translation>下一台设备</translation>
    </message>
    <message>
        <source>unplug for the next unit</source>
        <translation>请拔下设备，换下一台</translation>
    </message>
    <message>
        <source>waiting for the port</source>
        <translation>正在等待端口</translation>
    </message>
    <message>
        <source>scan the next unit&apos;s label</source>
        <translation>请扫描下一台设备的标签</translation>
    </message>
    <message>
        <source>press Next for the next unit</source>
        <translation>按“下一个”开始下一台设备</translation>
    </message>
    <message>
        <source>scan the unit&apos;s label</source>
        <translation>请扫描设备标签</translation>
    </message>
    <message>
        <source>waiting for the next unit</source>
        <translation>正在等待下一台设备</translation>
    </message>
    <message>
        <source>PASSED</source>
        <extracomment>A tile&apos;s big words: the unit&apos;s result</extracomment>
        <translation>通过</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>ALREADY UPGRADED</source>
        <extracomment>A tile&apos;s big words: the unit had this image already and was left alone</extracomment>
        <translation>已升级</translation>
    </message>
    <message>
        <source>%1 (only this station&apos;s records were asked: %2)</source>
        <extracomment>A tile&apos;s detail (%1), and why the line&apos;s records could not be asked (%2)</extracomment>
        <translation>%1（仅查询了本工位的记录：%2）</translation>
    </message>
    <message>
        <source>NOT STORED</source>
        <extracomment>A tile&apos;s big words: the unit&apos;s record could not be stored</extracomment>
        <translation>未保存</translation>
    </message>
    <message>
        <source>The unit passed, but its record was not stored: %1</source>
        <translation>设备已通过，但其记录未保存：%1</translation>
    </message>
    <message>
        <source>The unit failed (%1), and its record was not stored: %2</source>
        <translation>设备失败（%1），且其记录未保存：%2</translation>
    </message>
    <message>
        <source>SAME UNIT</source>
        <extracomment>A tile&apos;s big words: the unit on the port is the one upgraded last there</extracomment>
        <translation>同一设备</translation>
    </message>
    <message>
        <source>%1 was upgraded last here: not again</source>
        <translation>%1 是此处上次升级的设备：不再重复升级</translation>
    </message>
</context>
<context>
    <name>StationProfile</name>
    <message>
        <source>%1 &apos;%2&apos; cannot be saved: a value in a profile is one line</source>
        <extracomment>%1 is a key of the profile, %2 its value</extracomment>
        <translation>%1 “%2”无法保存：配置文件中的值只能占一行</translation>
    </message>
    <message>
        <source>%1 &apos;%2&apos; cannot be saved: in a profile a # after white space starts a comment</source>
        <translation>%1 “%2”无法保存：在配置文件中，空白之后的 # 表示注释开始</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>%1 is not the image the profile names: its SHA-256 is %2..., the profile&apos;s %3...</source>
        <translation>%1 不是配置文件指定的固件镜像：其 SHA-256 为 %2...，配置文件中为 %3...</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is no &apos;key = value&apos; line</source>
        <extracomment>&apos;key = value&apos; is the form of a profile&apos;s lines, as it is written</extracomment>
        <translation>“%1”不是“key = value”格式的行</translation>
    </message>
    <message>
        <source>unknown key &apos;%1&apos;</source>
        <translation>未知的键“%1”</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 指定了两次</translation>
    </message>
    <message>
        <source>sha256 takes 64 hexadecimal digits, not &apos;%1&apos;</source>
        <extracomment>&quot;sha256&quot; is the profile&apos;s key, as it is written</extracomment>
        <translation>sha256 应为 64 位十六进制数字，而不是“%1”</translation>
    </message>
    <message>
        <source>a station takes at most %1 ports</source>
        <translation>一个工位最多支持 %1 个端口</translation>
    </message>
    <message>
        <source>operator is ask (Start asks who works at the station), not &apos;%1&apos;</source>
        <extracomment>&quot;operator&quot; is the profile&apos;s key and &quot;ask&quot; its value, as they are written</extracomment>
        <translation>operator 的值为 ask（“开始”时询问谁在此工位工作），而不是“%1”</translation>
    </message>
    <message>
        <source>%1 is yes or no, not &apos;%2&apos;</source>
        <extracomment>%1 is a key of the profile; yes and no are the values it takes, as they are written</extracomment>
        <translation>%1 的值为 yes 或 no，而不是“%2”</translation>
    </message>
    <message>
        <source>the profile names no image</source>
        <translation>配置文件未指定固件镜像</translation>
    </message>
    <message>
        <source>the profile gives no sha256 of its image</source>
        <extracomment>&quot;sha256&quot; is the profile&apos;s key, as it is written</extracomment>
        <translation>配置文件未给出固件镜像的 sha256</translation>
    </message>
    <message>
        <source>the profile names no port</source>
        <translation>配置文件未指定端口</translation>
    </message>
</context>
<context>
    <name>StationRun</name>
    <message>
        <source>cannot write the results file %1: %2</source>
        <translation>无法写入结果文件 %1：%2</translation>
    </message>
    <message>
        <source>cannot write the records database %1: %2</source>
        <translation>无法写入记录数据库 %1：%2</translation>
    </message>
    <message>
        <source>cannot create the log folder %1</source>
        <translation>无法创建日志文件夹 %1</translation>
    </message>
</context>
<context>
    <name>StationWindow</name>
    <message>
        <source>Velmora Station</source>
        <translation>Velmora 工位</translation>
    </message>
    <message>
        <source>Velmora Station: %1</source>
        <translation>Velmora 工位：%1</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>工位</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Open profile...</source>
        <translation>打开配置文件...</translation>
    </message>
    <message>
        <source>Set up...</source>
        <translation>设置...</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>历史...</translation>
    </message>
    <message>
        <source>Report...</source>
        <translation>报告...</translation>
    </message>
    <message>
        <source>Sign on...</source>
        <translation>登录...</translation>
    </message>
    <message>
        <source>Unlock...</source>
        <translation>解锁...</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>标识</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>In the status bar: a port, and what happened on it</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>the station does not run</source>
        <translation>工位未运行</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A yield in percent</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Passed %1   Failed %2   Yield %3   Already upgraded %4   %5 units/h   %6   SHA-256 %7</source>
        <translation>通过 %1   失败 %2   良率 %3   已升级 %4   %5 台/小时   %6   SHA-256 %7</translation>
    </message>
    <message>
        <source>Passed %1   Failed %2   Yield %3   Already upgraded %4   %5 units/h   %6   SHA-256 %7   Operator %8</source>
        <translation>通过 %1   失败 %2   良率 %3   已升级 %4   %5 台/小时   %6   SHA-256 %7   操作员 %8</translation>
    </message>
    <message>
        <source>passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>already upgraded: %1</source>
        <translation>已升级：%1</translation>
    </message>
    <message>
        <source>failed: %1</source>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>passed; NOT STORED: %1</source>
        <translation>通过；未保存：%1</translation>
    </message>
    <message>
        <source>failed: %1; NOT STORED: %2</source>
        <translation>失败：%1；未保存：%2</translation>
    </message>
    <message>
        <source>Not started: %1</source>
        <translation>未启动：%1</translation>
    </message>
    <message>
        <source>Sign on</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Operator&apos;s name or badge:</source>
        <translation>操作员姓名或工牌号：</translation>
    </message>
    <message>
        <source>Locked: Set up, Open profile and the tiles&apos; Stop wait for Unlock</source>
        <translation>已锁定：“设置”、“打开配置文件”和面板上的“停止”须先“解锁”</translation>
    </message>
    <message>
        <source>Unlocked: the setup can be changed until Lock</source>
        <translation>已解锁：在“锁定”之前可以更改设置</translation>
    </message>
    <message>
        <source>Unlock the station</source>
        <translation>解锁工位</translation>
    </message>
    <message>
        <source>The engineer&apos;s password:</source>
        <translation>工程师密码：</translation>
    </message>
    <message>
        <source>Wrong password: the station stays locked.</source>
        <translation>密码错误：工位仍处于锁定状态。</translation>
    </message>
    <message>
        <source>Units are being upgraded. Stop them (their transfers are cancelled on their lines, every record kept) and close?</source>
        <translation>正在升级设备。要停止升级（各串口上的传输将被取消，所有记录均会保留）并关闭吗？</translation>
    </message>
    <message>
        <source>Open a station profile</source>
        <translation>打开工位配置文件</translation>
    </message>
    <message>
        <source>Station profiles (*.vstation);;All files (*)</source>
        <translation>工位配置文件 (*.vstation);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Writing the shift report to %1: asking the records...</source>
        <translation>正在将班次报告写入 %1：正在查询记录...</translation>
    </message>
    <message>
        <source>The shift report is not written: the records cannot be read: %1</source>
        <translation>班次报告未写入：无法读取记录：%1</translation>
    </message>
    <message>
        <source>From the line&apos;s records.</source>
        <translation>来自产线记录。</translation>
    </message>
    <message>
        <source>From this station&apos;s records.</source>
        <translation>来自本工位记录。</translation>
    </message>
    <message>
        <source>From this station&apos;s records only, as the line&apos;s could not be asked: %1.</source>
        <translation>仅来自本工位记录，因为无法查询产线记录：%1。</translation>
    </message>
    <message>
        <source>Only the latest %1 records are counted.</source>
        <translation>仅统计最近的 %1 条记录。</translation>
    </message>
    <message>
        <source>The shift report is not written: %1</source>
        <translation>班次报告未写入：%1</translation>
    </message>
    <message>
        <source>The shift report is written to %1 (1 page).</source>
        <translation>班次报告已写入 %1（1 页）。</translation>
    </message>
    <message>
        <source>The shift report is written to %1 (%2 pages).</source>
        <translation>班次报告已写入 %1（%2 页）。</translation>
    </message>
    <message>
        <source>This station profile cannot be used:
%1</source>
        <translation>无法使用此工位配置文件：
%1</translation>
    </message>
</context>
<context>
    <name>TimeoutText</name>
    <message>
        <source>%1 min</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分</translation>
    </message>
</context>
<context>
    <name>TransferFigures</name>
    <message>
        <source>%1 in %2, %3/s</source>
        <extracomment>At the end of a transfer: the file&apos;s size, the time it took and the rate (&quot;262 KB in 23.1 s, 11.3 KB/s&quot;)</extracomment>
        <translation>%1，用时 %2，%3/s</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>At the end of a transfer: the file&apos;s size and the time it took (&quot;0 B in 0.2 s&quot;)</extracomment>
        <translation>%1，用时 %2</translation>
    </message>
    <message>
        <source>%1/s, %2</source>
        <extracomment>While a transfer runs: the rate and the time left (&quot;11.3 KB/s, 18 s left&quot;)</extracomment>
        <translation>%1/s，%2</translation>
    </message>
    <message>
        <source>%1/s</source>
        <extracomment>While a transfer runs: the rate (&quot;11.3 KB/s&quot;)</extracomment>
        <translation>%1/s</translation>
    </message>
    <message>
        <source>Cancelled by the device.</source>
        <translation>已被设备取消。</translation>
    </message>
    <message>
        <source>No answer for %1.</source>
        <extracomment>The device has been silent for a while during a transfer (&quot;No answer for 12 s.&quot;)</extracomment>
        <translation>已 %1 无应答。</translation>
    </message>
    <message>
        <source>%1 B</source>
        <extracomment>A number of bytes (&quot;999 B&quot;)</extracomment>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1.%2 KB</source>
        <extracomment>Thousands of bytes with one decimal: %1 the whole, %2 the tenth (&quot;99.9 KB&quot;)</extracomment>
        <translation>%1.%2 KB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>Thousands of bytes (&quot;262 KB&quot;)</extracomment>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1.%2 MB</source>
        <extracomment>Millions of bytes with one decimal: %1 the whole, %2 the tenth (&quot;4.1 MB&quot;)</extracomment>
        <translation>%1.%2 MB</translation>
    </message>
    <message>
        <source>%1.%2 s</source>
        <extracomment>Seconds with one decimal: %1 the whole, %2 the tenth (&quot;23.1 s&quot;)</extracomment>
        <translation>%1.%2 s</translation>
    </message>
    <message>
        <source>%1 s left</source>
        <extracomment>The time a transfer still needs, in seconds (&quot;12 s left&quot;)</extracomment>
        <translation>剩余 %1 s</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>The time a transfer still needs, as minutes and seconds or hours, minutes and seconds (&quot;1:05 left&quot;)</extracomment>
        <translation>剩余 %1</translation>
    </message>
</context>
<context>
    <name>UpgradeFlow</name>
    <message>
        <source>Unable to connect. Please verify COM port information.</source>
        <translation>无法连接。请检查 COM 端口信息。</translation>
    </message>
    <message>
        <source>Communication Initialization error!</source>
        <translation>通信初始化错误！</translation>
    </message>
    <message>
        <source>Binary Files (*.bin)</source>
        <extracomment>The file dialog&apos;s filter; the pattern in brackets stays as it is</extracomment>
        <translation>二进制文件 (*.bin)</translation>
    </message>
</context>
<context>
    <name>UpgradeImage</name>
    <message>
        <source>%1: no such file</source>
        <translation>%1：文件不存在</translation>
    </message>
    <message>
        <source>%1: not a file</source>
        <translation>%1：不是文件</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2)</source>
        <translation>%1：无法读取（%2）</translation>
    </message>
    <message>
        <source>%1: the file is empty, there is nothing to upgrade with</source>
        <translation>%1：文件为空，没有可用于升级的内容</translation>
    </message>
    <message>
        <source>%1: the file is 2 GB or more, more than block 0 can announce</source>
        <translation>%1：文件达到或超过 2 GB，超出 block 0 所能声明的大小</translation>
    </message>
    <message>
        <source>%1: the file name is too long for block 0</source>
        <translation>%1：文件名过长，block 0 无法容纳</translation>
    </message>
</context>
<context>
    <name>UpgradeLogic</name>
    <message>
        <source>Cancelled: the device&apos;s line stopped taking bytes.</source>
        <translation>已取消：设备的串口不再接收数据。</translation>
    </message>
</context>
<context>
    <name>WriteProbe</name>
    <message>
        <source>the disk takes no more</source>
        <translation>磁盘已满</translation>
    </message>
</context>
<context>
    <name>frm_FileSend</name>
    <message>
        <source>Please wait. Now checking...</source>
        <translation>请稍候，正在检查...</translation>
    </message>
    <message>
        <source>Sending Upgrade File...</source>
        <extracomment>The status line while the file goes to the device</extracomment>
        <translation>正在发送升级文件...</translation>
    </message>
    <message>
        <source>Download complete. Please power cycle device.</source>
        <translation>下载完成。请将设备断电重启。</translation>
    </message>
    <message>
        <source>Sending Upgrade File</source>
        <extracomment>The progress window&apos;s title</extracomment>
        <translation>正在发送升级文件</translation>
    </message>
    <message>
        <source>Please wait while the file is downloaded.</source>
        <translation>正在下载文件，请稍候。</translation>
    </message>
    <message>
        <source>Do not interrupt power to the device
until the upgrade process is complete.</source>
        <extracomment>One sentence on two lines of the window: keep its one line break, where the first line is to end</extracomment>
        <translation>升级完成之前，
请勿切断设备电源。</translation>
    </message>
    <message>
        <source>File Size (KB)</source>
        <extracomment>KB: thousands of bytes, as the figures beside it count them</extracomment>
        <translation>文件大小(KB)</translation>
    </message>
    <message>
        <source>Bytes Sent (KB)</source>
        <translation>已发送(KB)</translation>
    </message>
    <message>
        <source>Packet</source>
        <extracomment>Beside the number of the YMODEM block being sent</extracomment>
        <translation>数据包</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The button that closes the progress window once the transfer has ended</extracomment>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>frm_main</name>
    <message>
        <source>Velmora V%1</source>
        <extracomment>The main window&apos;s title: the program&apos;s name and its version</extracomment>
        <translation>Velmora V%1</translation>
    </message>
    <message>
        <source>Select Com Port :</source>
        <extracomment>Beside the list of the serial ports Com1 to Com8</extracomment>
        <translation>选择 COM 端口：</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>File Name</source>
        <extracomment>Before the name of the firmware file that Open chose</extracomment>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>The button that chooses the firmware file</extracomment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Send Upgrade Request</source>
        <translation>发送升级请求</translation>
    </message>
    <message>
        <source>Confirm the attached device is ready for upgrade with the message in dialog below.</source>
        <extracomment>&quot;The dialog below&quot; is the device log, where the device answers the upgrade request</extracomment>
        <translation>请根据下方对话框中的消息，确认所连接的设备已准备好升级。</translation>
    </message>
    <message>
        <source>If the upgrade ready message does not appear please power cycle the device, 
check cable connections and click &quot;Restart&quot;.</source>
        <extracomment>One sentence on two lines of the window: keep its one line break, where the first line is to end. &quot;Restart&quot; is the button&apos;s caption.</extracomment>
        <translation>如果未出现升级就绪消息，请将设备断电重启，
检查电缆连接，然后点击“重新开始”。</translation>
    </message>
    <message>
        <source>Send Upgrade File</source>
        <translation>发送升级文件</translation>
    </message>
    <message>
        <source>Restart</source>
        <extracomment>The button that starts again after a transfer or a lost line</extracomment>
        <translation>重新开始</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The button that ends the program</extracomment>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Copyright © 2026 Velmora</source>
        <extracomment>The copyright notice at the foot of the window; the holder&apos;s name stays as it is</extracomment>
        <translation>版权所有 © 2026 Velmora</translation>
    </message>
    <message>
        <source>Com%1 closed: it stopped taking bytes (%2). Click Restart, then Connect.</source>
        <extracomment>In the device log: %1 the port&apos;s number, %2 its device (/dev/ttyUSB0); Restart and Connect are buttons</extracomment>
        <translation>Com%1 已关闭：端口不再接收数据（%2）。请点击“重新开始”，然后点击“连接”。</translation>
    </message>
    <message>
        <source>Com%1 closed: the device is gone (%2). Click Restart, then Connect.</source>
        <extracomment>In the device log: %1 the port&apos;s number, %2 its device (/dev/ttyUSB0); Restart and Connect are buttons</extracomment>
        <translation>Com%1 已关闭：设备已断开（%2）。请点击“重新开始”，然后点击“连接”。</translation>
    </message>
</context>
</TS>
