/*
 * Shows a notice unless the settings file already holds the do-not-show flag. Afterwards it
 * creates the settings folder and stores the check box answer under that flag.
 */
#include "app/notice.h"

#include "files/settings.h"
#include "support/inifile.h"
#include "support/paths.h"
#include "support/textfiles.h"
#include "support/userprompts.h"

namespace {
const QString kSection = QStringLiteral("messages");
const QString kKey = QStringLiteral("dont_show_again");
}  // namespace

void ShowNotice(UserPrompts& prompts, const QString& text) {
    const QString path = SettingsFilePath();
    if (IniFile::load(path).readBool(kSection, kKey, false)) return;
    const bool dontShowAgain = prompts.showNotice(text);
    ForceFolder(SettingsFolder());
    IniFile ini = IniFile::load(path);  // read again: the notice may have run other events
    ini.writeBool(kSection, kKey, dontShowAgain);
    ini.save(path);
}
