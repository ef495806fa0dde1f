#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "files/settings.h"
#include "support/inifile.h"

// The settings file is outside input: any bytes must parse, read and write back safely, and the
// values the program takes from it must be usable as they are applied (a window of that size).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    IniFile ini(bytes);
    if (ini.toBytes() != bytes) __builtin_trap();  // parsing alone must not change a byte
    const MainSettings s = MainSettings::read(ini);
    auto usable = [](int px) { return px >= MainSettings::kMinWindowPx && px <= MainSettings::kMaxWindowPx; };
    if (!usable(s.width) || !usable(s.height)) __builtin_trap();
    if (s.listWidth < MainSettings::kMinListPx || s.listWidth > MainSettings::kMaxListPx) __builtin_trap();
    (void)ini.readString(QStringLiteral("files"), QStringLiteral("file1"), QString());
    // What the window writes at exit reads back as written.
    ini.writeInt(QStringLiteral("main"), QStringLiteral("width"), s.width);
    ini.writeInt(QStringLiteral("main"), QStringLiteral("height"), s.height);
    ini.writeBool(QStringLiteral("main"), QStringLiteral("maximized"), s.maximized);
    ini.writeInt(QStringLiteral("main"), QStringLiteral("listwidth"), s.listWidth);
    const MainSettings again = MainSettings::read(IniFile(ini.toBytes()));
    if (again.width != s.width || again.height != s.height || again.maximized != s.maximized ||
        again.listWidth != s.listWidth)
        __builtin_trap();
    return 0;
}
