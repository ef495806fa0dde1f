#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

/// Runs act on the next modal dialog of type Dialog as soon as it shows, from inside its exec().
template <typename Dialog>
void WhenModal(std::function<void(Dialog*)> act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start(5);
}
