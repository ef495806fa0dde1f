/*
 * Records every prompt the code under test raises and answers each question from a queue of
 * scripted answers, in the order they were queued. Each question method first appends a Shown
 * entry, then takes the front answer through nextAnswer. An answer of the wrong alternative, or
 * none at all, becomes the refusing result: false, Cancel, or no value. Questions asked with an
 * empty queue are listed in m_unexpected, so a test can check both that every answer was used and
 * that nothing went unscripted.
 */
#include "common/scriptedprompts.h"

QStringList ScriptedPrompts::messages() const {
    QStringList out;
    for (const Shown& s : m_shown) {
        if (s.kind == Kind::Message || s.kind == Kind::Error) out << s.text;
    }
    return out;
}

// Answers are taken from the front whatever the prompt kind, so the script must follow the order
// of the questions. An empty queue records the prompt's label, such as "confirm: " plus the
// message, and yields no answer instead of failing.
std::optional<ScriptedPrompts::Answer> ScriptedPrompts::nextAnswer(const QString& what) {
    if (m_answers.empty()) {
        m_unexpected << what;
        return std::nullopt;
    }
    Answer a = m_answers.front();
    m_answers.pop_front();
    return a;
}

void ScriptedPrompts::showMessage(const QString& text) { m_shown.append({Kind::Message, text, {}}); }

void ScriptedPrompts::showError(const QString& text) { m_shown.append({Kind::Error, text, {}}); }

bool ScriptedPrompts::confirm(const QString& message, const QString&, const QString&, const QString&) {
    m_shown.append({Kind::Confirm, message, {}});
    const auto a = nextAnswer(QStringLiteral("confirm: ") + message);
    // The answer must be a bool and true. A queued file or colour answer is still consumed here
    // and reads as a refusal.
    return a && std::holds_alternative<bool>(*a) && std::get<bool>(*a);
}

bool ScriptedPrompts::confirmDestructive(const QString& message, const QString&, const QString&,
                                         const QString&) {
    // Same as confirm, except that the fourth field of the entry marks that the default button
    // refuses.
    m_shown.append({Kind::Confirm, message, {}, true});
    const auto a = nextAnswer(QStringLiteral("confirm: ") + message);
    return a && std::holds_alternative<bool>(*a) && std::get<bool>(*a);
}

SaveChangesAnswer ScriptedPrompts::askSaveChanges(const QString& question) {
    m_shown.append({Kind::SaveChanges, question, {}});
    const auto a = nextAnswer(QStringLiteral("save changes: ") + question);
    // Anything but a queued SaveChangesAnswer, including no answer at all, yields Cancel.
    return a && std::holds_alternative<SaveChangesAnswer>(*a) ? std::get<SaveChangesAnswer>(*a)
                                                              : SaveChangesAnswer::Cancel;
}

QStringList ScriptedPrompts::saveQuestions() const {
    QStringList out;
    for (const Shown& s : m_shown) {
        if (s.kind == Kind::SaveChanges) out << s.text;
    }
    return out;
}

std::optional<FileDialogResult> ScriptedPrompts::openFile(const FileDialogRequest& request) {
    m_shown.append({Kind::OpenFile, request.title, request});
    // The entry records the title, while the label for an unexpected prompt uses the filter. A
    // queued cancelFile (monostate) falls through to no value, like a dialog closed without a
    // choice.
    const auto a = nextAnswer(QStringLiteral("open file: ") + request.filter);
    if (a && std::holds_alternative<FileDialogResult>(*a)) return std::get<FileDialogResult>(*a);
    return std::nullopt;
}

std::optional<FileDialogResult> ScriptedPrompts::saveFile(const FileDialogRequest& request) {
    m_shown.append({Kind::SaveFile, request.title, request});
    const auto a = nextAnswer(QStringLiteral("save file: ") + request.filter);
    if (a && std::holds_alternative<FileDialogResult>(*a)) return std::get<FileDialogResult>(*a);
    return std::nullopt;
}

std::optional<quint32> ScriptedPrompts::chooseColor(quint32, const QString& caption) {
    m_shown.append({Kind::Color, caption, {}});
    // The initial colour is ignored, and only a queued quint32 gives a colour.
    const auto a = nextAnswer(QStringLiteral("colour"));
    if (a && std::holds_alternative<quint32>(*a)) return std::get<quint32>(*a);
    return std::nullopt;
}

bool ScriptedPrompts::showNotice(const QString& text) {
    m_shown.append({Kind::Notice, text, {}});
    const auto a = nextAnswer(QStringLiteral("notice: ") + text);
    // Returns whether the box was ticked. An unscripted notice counts as not ticked.
    return a && std::holds_alternative<NoticeAnswer>(*a) && std::get<NoticeAnswer>(*a).dontShowAgain;
}
