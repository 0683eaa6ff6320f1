#pragma once

#include <QString>

// The help window: shows the contents of a help file (HTML). A missing file shows nothing.
namespace HelpViewer {

// Returns false when there was nothing to show.
bool showContents(const QString &helpFile);

} // namespace HelpViewer
