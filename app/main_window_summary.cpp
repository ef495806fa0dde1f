// The flight summary window of the main window: one at a time, beside the chart.
#include "app/flightsummarywindow.h"
#include "app/main_window.h"
#include "widgets/tcolorlistbox.h"

void TfrmMain::FlightsummaryClick() {
    if (!m_flightSummary) {
        m_flightSummary = new TfrmFlightSummary(Logs, *lbMessurement, this);
        m_flightSummary->SetUnits(DisplayUnits(Units));
        // Beside the chart, over the window's right part, not wherever the platform puts a new
        // window (the screen's corner, over the menus).
        m_flightSummary->adjustSize();
        const QRect main = frameGeometry();
        m_flightSummary->move(qMax(main.left(), main.right() - m_flightSummary->width() - 24),
                              main.top() + 120);
    }
    m_flightSummary->show();
    m_flightSummary->raise();
    m_flightSummary->activateWindow();
}
