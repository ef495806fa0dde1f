/*
 * Supplies the translated application title and the default forms of the two-button questions. The
 * free functions forward to a UserPrompts object. confirmDestructive and askSaveChanges are both
 * built on the pure confirm call, so a subclass need only implement confirm to answer them. Texts
 * exists only to give tr() the "UserPrompts" translation context.
 */
#include "support/userprompts.h"

#include <QCoreApplication>

namespace {
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(UserPrompts)
};
}  // namespace

QString ApplicationTitle() { return Texts::tr("Altitude meter"); }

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
    // The base falls back to the plain confirm; any choice of default button is left to an
    // override.
    return confirm(message, acceptCaption, refuseCaption, title);
}

// A prompt without a third button offers Save and Cancel: refusing never drops the changes.
SaveChangesAnswer UserPrompts::askSaveChanges(const QString& question) {
    // Accepting maps to Save and refusing to Cancel, so this default never returns Discard.
    return confirm(question, Texts::tr("Save"), Texts::tr("Cancel"), ApplicationTitle())
               ? SaveChangesAnswer::Save
               : SaveChangesAnswer::Cancel;
}
