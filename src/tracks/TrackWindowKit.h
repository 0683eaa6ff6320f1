#pragma once

#include <QList>
#include <QString>

class Form;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// What the track, track musicians and lyrics windows do alike.
namespace TrackWindowKit {

// A command button placed in twips.
QPushButton *addButton(QWidget *parent, const char *name, const char *caption, const char *tip, int left, int top,
                       int width = 1455, int height = 360);
// A label in the highlight colour that shows a record's value (an album, an artist).
QLabel *valueLabel(QWidget *parent, const char *name, const char *tip, int left, int top, int width);
// The tab order, in the order given.
void setTabChain(const QList<QWidget *> &controls);

// A mandatory box left blank: emptied, the mandatory-field warning naming it, and the
// focus back in it. True when the box holds text.
bool requireText(QLineEdit *box, const QString &fieldName);

// The main window's Data menu and record buttons follow the window's state.
void reportState(QWidget *window);

// Another part's window, shown only when that part is built: the tag is handed over only
// then, so that it never waits in CallerTag for a window that cannot come.
Form *openShared(const QString &window, const QString &tag, bool modal);

} // namespace TrackWindowKit
