// The flight summary window of the main window: one at a time, beside the chart.
#include "app/flightsummarywindow.h"
#include "app/main_window.h"
#include "widgets/tcolorlistbox.h"

void TfrmMain::FlightsummaryClick() {
    if (!m_flightSummary) m_flightSummary = new TfrmFlightSummary(Logs, *lbMessurement, this);
    m_flightSummary->show();
    m_flightSummary->raise();
    m_flightSummary->activateWindow();
}
