#include "support/userprompts.h"

bool ConfirmBox(UserPrompts& prompts, const QString& message, const QString& acceptCaption,
                const QString& refuseCaption, const QString& title) {
    return prompts.confirm(message, acceptCaption, refuseCaption, title);
}

bool DestructiveConfirmBox(UserPrompts& prompts, const QString& message, const QString& acceptCaption,
                           const QString& refuseCaption, const QString& title) {
    return prompts.confirmDestructive(message, acceptCaption, refuseCaption, title);
}

bool UserPrompts::confirmDestructive(const QString& message, const QString& acceptCaption,
                                     const QString& refuseCaption, const QString& title) {
    return confirm(message, acceptCaption, refuseCaption, title);
}

// A prompt without a third button offers Save and Cancel: refusing never drops the changes.
SaveChangesAnswer UserPrompts::askSaveChanges(const QString& question) {
    return confirm(question, QStringLiteral("Save"), QStringLiteral("Cancel"), kApplicationTitle)
               ? SaveChangesAnswer::Save
               : SaveChangesAnswer::Cancel;
}
