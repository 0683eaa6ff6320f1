#pragma once

#include <QList>
#include <QString>

class DataControl;
class Form;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// What the windows of this part build and do alike: controls placed in twips, the main
// window's state calls, another part's window opened only when it is built, the moves of
// a record window, and the wait text.
namespace WindowKit {

QPushButton *button(QWidget *parent, const char *name, const char *caption, int left, int top, int width,
                    int height, const char *tip);
QLineEdit *textBox(QWidget *parent, const char *name, int maxLength, int left, int top, int width, int height,
                   const char *tip);
// A label of a control array: objectName "Label_<index>".
QLabel *arrayLabel(QWidget *parent, int index, const QString &caption, int left, int top, int width, int height,
                   bool rightAligned);
// A label whose text is drawn in the highlight colour, wide enough for what it shows.
QLabel *highlightLabel(QWidget *parent, const char *name, int left, int top, int width, const char *tip);
// Tab order in the given sequence.
void tabOrder(const QList<QWidget *> &controls);

// frmMain.MenuCheck and frmMain.ToolbarCheck with the window and True (or False).
void checkMenusAndToolbar(QWidget *window, bool activating);
void enableMenus();
void disableMenus();
void enableMenuItem(const char *item);

// Another part's window, shown only when that part is built; the tag is handed over only
// then, so that it never waits in CallerTag for a window that cannot come.
Form *openShared(const QString &window, const QString &tag, bool modal);

// The moves of a record window's data control: nothing on an empty record set, and a
// move past either end comes back to the first or last row.
void moveFirst(DataControl *data);
void movePrevious(DataControl *data);
void moveNext(DataControl *data);
void moveLast(DataControl *data);

// The wait text of a long load: the hourglass, status-bar panel 1 showing the text and
// one yield to the message loop; the panel's text and the pointer come back afterwards.
class WaitText
{
public:
    explicit WaitText(const QString &text);
    ~WaitText();
    WaitText(const WaitText &) = delete;
    WaitText &operator=(const WaitText &) = delete;

private:
    QString m_kept;
};

} // namespace WindowKit
