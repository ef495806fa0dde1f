#pragma once

/// The program in Czech for the lifetime of the object, as a user with a Czech system gets it:
/// the program's and Qt's translations installed and QLocale() Czech. Afterwards the test
/// program is back to its English source texts and the C locale.
class CzechLanguage {
public:
    CzechLanguage();
    ~CzechLanguage();
    CzechLanguage(const CzechLanguage&) = delete;
    CzechLanguage& operator=(const CzechLanguage&) = delete;

    /// False when the translations could not be loaded (the test then says so).
    bool loaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};
