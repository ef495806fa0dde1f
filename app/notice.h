#pragma once

#include <QString>

class UserPrompts;

/// Shows a notice unless the user asked never to see notices again. The flag lives in the
/// user's settings file (section "messages", key "dont_show_again") and serves every notice;
/// each shown notice writes it again from its check box.
void ShowNotice(UserPrompts& prompts, const QString& text);
