#pragma once

#include <QString>
#include <QtGlobal>

/// The maker's web site, opened by the logo and the about box; the update check asks its
/// "/build.php" and sends the user to its "/downloads".
inline constexpr const char* kMakerWebSite = "https://vuma.example.org";

/// The maker's name on the about box's credit line.
inline constexpr const char* kMakerName = "VUMA altitude loggers";

/// The device's long product name in the about box's title line.
inline constexpr const char* kDeviceProductName =
    QT_TRANSLATE_NOOP("TfrmAbout", "Variometer and altitude logger");

/// The site in use: the environment variable VUMA_SITE replaces the built-in address (tests
/// point it at a local server). Never ends in "/".
inline QString MakerSiteAddress() {
    QString site = qEnvironmentVariable("VUMA_SITE", QString::fromLatin1(kMakerWebSite));
    while (site.endsWith(QLatin1Char('/'))) site.chop(1);
    return site;
}

inline QString BuildQueryAddress() { return MakerSiteAddress() + QStringLiteral("/build.php"); }
inline QString DownloadPageAddress() { return MakerSiteAddress() + QStringLiteral("/downloads"); }
