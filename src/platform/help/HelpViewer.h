#pragma once

#include <QString>

// The help window: shows the contents of a help file (HTML). A missing file shows nothing.
namespace HelpViewer {

// Returns false when there was nothing to show.
bool showContents(const QString &helpFile);
// Shows the help file at the topic of that context number (the anchor "context-N"); a
// file without that topic is shown from its beginning.
bool showTopic(const QString &helpFile, int contextId);
// Closes the help window, if it is open: it does not outlive the program's main window.
void close();

} // namespace HelpViewer
