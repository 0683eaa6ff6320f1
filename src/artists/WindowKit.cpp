/*
 * Shared helpers for the windows: they create Qt controls positioned through Form::place, forward
 * menu and toolbar state to the main window, open a window by name, step a data control's record
 * set, and show a wait cursor with status text. Each call to the main window is skipped when
 * frmMain::instance() returns null. WaitText works by scope: its constructor sets the cursor and
 * text, and its destructor restores them in reverse order.
 */
#include "WindowKit.h"

#include "platform/forms/DataControl.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "shell/AppState.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace WindowKit {

QPushButton *button(QWidget *parent, const char *name, const char *caption, int left, int top, int width,
                    int height, const char *tip)
{
    auto *b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    if (tip)
        b->setToolTip(QString::fromUtf8(tip));
    Form::place(b, left, top, width, height);
    return b;
}

QLineEdit *textBox(QWidget *parent, const char *name, int maxLength, int left, int top, int width, int height,
                   const char *tip)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (tip)
        e->setToolTip(QString::fromUtf8(tip));
    Form::place(e, left, top, width, height);
    return e;
}

QLabel *arrayLabel(QWidget *parent, int index, const QString &caption, int left, int top, int width, int height,
                   bool rightAligned)
{
    auto *l = new QLabel(caption, parent);
    l->setObjectName(QStringLiteral("Label_%1").arg(index));
    l->setAlignment((rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    Form::place(l, left, top, width, height);
    return l;
}

QLabel *highlightLabel(QWidget *parent, const char *name, int left, int top, int width, const char *tip)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    if (tip)
        l->setToolTip(QString::fromUtf8(tip));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::Highlight));
    l->setPalette(p);
    // The height is always 195, whatever text the label later holds.
    Form::place(l, left, top, width, 195);
    return l;
}

void tabOrder(const QList<QWidget *> &controls)
{
    // Each control is linked to the one before it, starting at index 1; a list of fewer than two
    // controls sets no order.
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void checkMenusAndToolbar(QWidget *window, bool activating)
{
    if (frmMain *m = frmMain::instance()) {
        m->MenuCheck(window, activating);
        m->ToolbarCheck(window, activating);
    }
}

void enableMenus()
{
    if (frmMain *m = frmMain::instance())
        m->EnableMenus();
}

void disableMenus()
{
    if (frmMain *m = frmMain::instance())
        m->DisableMenus();
}

void enableMenuItem(const char *item)
{
    if (frmMain *m = frmMain::instance())
        if (QAction *a = m->menuItem(QString::fromLatin1(item)))
            a->setEnabled(true);
}

Form *openShared(const QString &window, const QString &tag, bool modal)
{
    // Returns null before CallerTag is touched when the window has neither a factory nor an
    // existing instance.
    if (!Forms::runtime().hasFactory(window) && !Forms::runtime().find(window))
        return nullptr;
    App().CallerTag = tag;
    Form *f = Forms::runtime().get(window);
    if (f)
        modal ? f->ShowModal() : f->Show();
    return f;
}

void moveFirst(DataControl *data)
{
    // An empty record set gets no move, since moveFirst would have no row to land on.
    if (data->recordset().recordCount() != 0)
        data->moveFirst();
}

void movePrevious(DataControl *data)
{
    // Already before the first row means there is nothing to step back to.
    if (data->recordset().isBof())
        return;
    data->movePrevious();
    // A step that runs off the start is pulled back: from row 1, movePrevious reaches BOF, and
    // moveFirst returns to row 1.
    if (data->recordset().isBof())
        data->moveFirst();
}

void moveNext(DataControl *data)
{
    // Mirrors movePrevious: at EOF nothing moves, and a step past the last row goes back to it.
    if (data->recordset().isEof())
        return;
    data->moveNext();
    if (data->recordset().isEof())
        data->moveLast();
}

void moveLast(DataControl *data)
{
    if (data->recordset().recordCount() != 0)
        data->moveLast();
}

WaitText::WaitText(const QString &text)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (frmMain *m = frmMain::instance()) {
        // The current text is kept so that the destructor can put it back.
        m_kept = m->statusText();
        m->setStatusText(text);
    }
    // Lets the cursor and text paint before the caller's long work blocks the event loop.
    QApplication::processEvents();
}

WaitText::~WaitText()
{
    if (frmMain *m = frmMain::instance())
        m->setStatusText(m_kept);
    // The restored text is painted before the normal cursor returns.
    QApplication::processEvents();
    QApplication::restoreOverrideCursor();
}

} // namespace WindowKit
