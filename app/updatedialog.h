#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class WebGetText;

/// The update check: the program's version against the newest full release and developer
/// build the maker's site names. The query starts when the dialog shows and runs on the event
/// loop; until it answers (or fails) the web rows show "---".
class TfrmCheckForUpdate : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDefaultTimeoutMs = 10000;
    explicit TfrmCheckForUpdate(QWidget* parent = nullptr, int timeoutMs = kDefaultTimeoutMs);

    bool QueryDone() const { return m_done; }

    QLabel* lbVersion = nullptr;
    QLabel* lbFull = nullptr;
    QLabel* lbDevelop = nullptr;
    QPushButton* btVisitPage = nullptr;
    QPushButton* btVisitPage2 = nullptr;
    QPushButton* btCancel = nullptr;
    /// Under the rows: "Asking <site> ..." while the query runs, and why the site gave no answer.
    QLabel* lbStatus = nullptr;

Q_SIGNALS:
    /// The query ended; ok is false when the site did not answer.
    void queryFinished(bool ok);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void QueryBuilds();
    /// The site's host name, as the status line names it.
    static QString siteName();
    void showReply(const QString& reply);

    WebGetText* m_web = nullptr;
    int m_timeoutMs;
    bool m_started = false;
    bool m_done = false;
};
