#include "Form.h"

#include "platform/db/ChangeNotices.h"

#include "Forms.h"
#include "Keyboard.h"
#include "MainWindowPort.h"
#include "MessageService.h"
#include "ModalReturn.h"
#include "Twips.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace {

// The dialog that hosts a window shown modally. Esc and the close box go to the window,
// which decides: VB windows have no built-in "reject".
class DialogHost : public QDialog
{
public:
    explicit DialogHost(Form *form) : QDialog(Forms::runtime().mainWindow()), m_form(form)
    {
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(form);
    }
    // The window's filter never looks at a dialog being taken down.
    ~DialogHost() override
    {
        if (m_form)
            removeEventFilter(m_form);
    }

    void reject() override {} // Esc: handled by the window's cancel button

    // As it shows a dialog, the toolkit makes the first button in Tab order its default,
    // drawn so, where Enter would not press it: Enter presses the button with the focus,
    // elsewhere the window's own default button, the only one drawn as the default.
    void setVisible(bool visible) override
    {
        if (!visible || !m_form) {
            QDialog::setVisible(visible);
            return;
        }
        QList<QPushButton *> pressedByEnter;
        for (QPushButton *b : m_form->findChildren<QPushButton *>())
            if (b->autoDefault()) {
                pressedByEnter << b;
                b->setAutoDefault(false);
            }
        QDialog::setVisible(true);
        for (QPushButton *b : std::as_const(pressedByEnter))
            b->setAutoDefault(true);
        if (auto *own = qobject_cast<QPushButton *>(m_form ? m_form->defaultButton() : nullptr))
            own->setDefault(true);
    }

protected:
    // Enter that no control took is the window's: it presses the window's default button,
    // never the button that last had the focus.
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->ignore();
        else
            QDialog::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent *event) override
    {
        event->ignore();
        if (m_form)
            m_form->Unload(Form::FormControlMenu);
    }

private:
    QPointer<Form> m_form;
};

// Tab comes to a group of options at its chosen option, wherever the choice was made (by
// a click, the arrows or the program); the toolkit left the stop on the option that last
// had the focus, so the focus frame could stand on an option that is not chosen.
void keepTabStopOnChoice(QButtonGroup *group)
{
    static const char kKept[] = "tabStopOnChoice";
    if (!group->exclusive() || group->property(kKept).toBool())
        return;
    group->setProperty(kKept, true);
    auto follow = [group] {
        QAbstractButton *chosen = group->checkedButton();
        if (!chosen)
            return;
        for (QAbstractButton *b : group->buttons()) {
            const Qt::FocusPolicy policy = b->focusPolicy();
            b->setFocusPolicy(b == chosen ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                          : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    };
    QObject::connect(group, &QButtonGroup::buttonToggled, group, [follow](QAbstractButton *, bool on) {
        if (on)
            follow();
    });
    follow();
}

void (*g_controlsStopper)(QWidget *window) = nullptr;

} // namespace

void Form::setControlsStopper(void (*stopWithin)(QWidget *window)) { g_controlsStopper = stopWithin; }

Form::Form(const QString &name, Kind kind) : m_kind(kind), m_files(Forms::runtime().notices())
{
    setObjectName(name);
    setAttribute(Qt::WA_DeleteOnClose, false);
    Keyboard::install();
    // The windows are laid out in twips for an 8.25-point dialog font; the system's own
    // (often larger) font would cut their captions, fields and grid cells.
    QFont designed = QApplication::font();
    designed.setPointSizeF(8.25);
    setFont(designed);
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        connect(app, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && isAncestorOf(now))
                m_lastFocus = now;
        });
}

Form::~Form()
{
    closeForGood();
    if (m_loaded)
        Forms::runtime().formUnloaded(this);
}

void Form::closeForGood()
{
    if (m_closed)
        return;
    m_closed = true;
    // A control taken down with the focus gets a last focus-out while half destroyed:
    // its handlers must be stopped first, then the focus moved off while it is whole.
    if (g_controlsStopper)
        g_controlsStopper(this);
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus)))
        focus->clearFocus();
    if (m_sub)
        m_sub->removeEventFilter(this);
    if (m_dialog)
        m_dialog->removeEventFilter(this);
}

void Form::Load()
{
    if (m_loaded || m_loading)
        return;
    m_loading = true;
    m_loaded = true;
    Forms::runtime().formLoaded(this);
    Form_Load();
    m_loading = false;
    if (!m_loaded)
        return;
    // What hangs on another is read with it.
    rereadDue(showingsWhere([](const Showing &s) { return s.isOn() && !s.hasRead() && !s.hangsOn(); }),
              Showing::Telling::OnChange);
    if (!m_loaded)
        return; // a list found nothing left to show, and the window closed
    if (m_windowMenus != WindowMenus::None)
        MainWindowPort::current().showWindowMenus(true);
    afterLoad();
}

const Database &Form::database() const { return m_files.database(m_file); }

void Form::addShowing(Showing &showing)
{
    if (!m_showings.contains(&showing))
        m_showings << &showing;
}

void Form::removeShowing(Showing &showing) { m_showings.removeAll(&showing); }

static bool unreadable(const Showing &showing) { return showing.isOn() && showing.isUnreadable(); }

bool Form::showsUnreadable() const { return !showingsWhere(unreadable).isEmpty(); }

QList<Showing *> Form::showingsWhere(const std::function<bool(const Showing &)> &due) const
{
    QList<Showing *> found;
    for (Showing *showing : m_showings)
        if (due(*showing))
            found << showing;
    return found;
}

void Form::rereadDue(const QList<Showing *> &due, Showing::Telling telling, const CatalogChanges &after)
{
    QPointer<Form> self(this);
    const QList<Showing *> declared = m_showings;
    QList<const Showing *> read;
    for (Showing *showing : declared) {
        // A read may close the window (nothing left to show), or take a showing away.
        if (!self || !m_loaded || !m_showings.contains(showing))
            return;
        const bool hangs = showing->hangsOn() && read.contains(showing->hangsOn());
        if ((due.contains(showing) || hangs) && showing->reread(telling, after).ok())
            read << showing;
    }
}

bool Form::rereadUnreadable(Showing::Telling telling)
{
    const QList<Showing *> due = showingsWhere(unreadable);
    if (due.isEmpty())
        return false;
    rereadDue(due, telling);
    return true;
}

void Form::showingRead(const Showing &showing, const Outcome &read, Showing::Telling telling)
{
    if (!read) {
        // Told once as the window finds it cannot read: a read that still cannot, on its own
        // (a notice, the window in front), says nothing more.
        if ((!m_toldUnreadable || telling == Showing::Telling::Always) && !showing.tellsItself(read.error()))
            tellUnreadable(read.error());
        m_toldUnreadable = true;
    } else if (!showsUnreadable()) {
        m_toldUnreadable = false;
    }
    // Shown again only as it changes: what acts on what is shown goes off as one read
    // fails, and on again once everything could be read.
    const bool readable = !showsUnreadable();
    if (m_readableShown != readable) {
        m_readableShown = readable;
        showReadState(readable);
    }
}

void Form::tellUnreadable(const DbError &error) const { TellUnreadable(error); }

void Form::showReadState(bool readable)
{
    if (m_noteUnreadable)
        setCaptionNote(readable ? QString() : UnreadableNote());
}

void Form::prepareControls()
{
    // A button with the focus is pressed by Enter: it is the default button while it has
    // the focus. Enter elsewhere presses the window's own default button, if it has one.
    for (QPushButton *b : findChildren<QPushButton *>()) {
        b->setAutoDefault(true);
        b->setDefault(false);
    }
    // Tab moves on from a text box of several lines too; it is never typed into one.
    for (QTextEdit *t : findChildren<QTextEdit *>())
        t->setTabChangesFocus(true);
    for (QPlainTextEdit *t : findChildren<QPlainTextEdit *>())
        t->setTabChangesFocus(true);
    // The options in one container form one group, with one Tab stop (its chosen option)
    // and the arrows inside it. Left to the toolkit, a group nested in another
    // container's would count as part of the outer group and lose its Tab stop.
    for (QRadioButton *r : findChildren<QRadioButton *>()) {
        if (!r->group() && r->autoExclusive() && r->parentWidget()) {
            auto *group = new QButtonGroup(r->parentWidget());
            for (QRadioButton *o : r->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
                if (!o->group() && o->autoExclusive())
                    group->addButton(o);
        }
        if (r->group())
            keepTabStopOnChoice(r->group());
    }
}

void Form::attachToMdi()
{
    QMdiArea *area = Forms::runtime().mdiArea();
    if (!area || m_sub)
        return;
    m_sub = area->addSubWindow(this);
    m_sub->setAttribute(Qt::WA_DeleteOnClose, false);
    m_sub->setWindowTitle(m_caption + m_captionNote);
    m_sub->installEventFilter(this);
    if (m_fixed) {
        Qt::WindowFlags flags = Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                | Qt::WindowCloseButtonHint;
        if (m_minButton)
            flags |= Qt::WindowMinimizeButtonHint;
        m_sub->setWindowFlags(flags);
        m_sub->adjustSize();
        m_sub->setFixedSize(m_sub->sizeHint());
    }
    // The area places a new window by its own rule (at its top left, or overlapping the
    // fewest others); the place the window gave itself as it loaded wins.
    if (m_place)
        m_sub->move(*m_place);
}

void Form::Show()
{
    Load();
    if (!m_loaded)
        return; // unloaded by its own load handler
    beforeShow();
    prepareControls();
    if (m_kind == Kind::Dialog || !Forms::runtime().mdiArea()) {
        QDialog *d = dialogHost();
        d->setModal(false);
        d->show();
        d->raise();
        d->activateWindow();
    } else {
        attachToMdi();
        m_sub->show();
        QWidget::show();
        Forms::runtime().mdiArea()->setActiveSubWindow(m_sub);
    }
    showFocus();
}

void Form::showFocus()
{
    if (!m_loaded || !isVisible())
        return;
    // The focus frame shows from the start, not only once Tab has been pressed.
    QWidget *top = host()->window();
    top->setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget *focus = top->focusWidget();
    if (focus && isAncestorOf(focus) && focus->isVisible())
        return;
    // Back in front, the keys go where they were when the window went behind: its first
    // control would be Save during an entry, where Enter stores what is half typed.
    if (m_lastFocus && isAncestorOf(m_lastFocus) && m_lastFocus->isVisible() && m_lastFocus->isEnabled()) {
        m_lastFocus->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget *w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QDialog *Form::dialogHost()
{
    if (!m_dialog) {
        m_dialog = new DialogHost(this);
        m_dialog->setWindowTitle(m_caption + m_captionNote);
        m_dialog->installEventFilter(this);
        if (m_fixed)
            m_dialog->setFixedSize(m_dialog->sizeHint());
        // A dialog would open over the middle of the main window; the place it gave
        // itself as it loaded wins.
        if (m_place)
            m_dialog->move(*m_place);
    }
    return m_dialog;
}

void Form::ShowModal()
{
    Load();
    if (!m_loaded)
        return;
    beforeShow();
    prepareControls();
    QPointer<QDialog> d = dialogHost();
    QPointer<Form> self(this);
    const ModalReturn back;
    Forms::runtime().modalShown(this);
    // Once the dialog is up: its activation, then a test's script if one is installed.
    QTimer::singleShot(0, d, [self] {
        if (!self || !self->m_loaded)
            return;
        self->activate();
        if (self && self->m_loaded)
            self->showFocus();
        if (self && self->m_loaded && Forms::runtime().modalHook())
            Forms::runtime().modalHook()(self);
    });
    d->exec();
    if (self)
        Forms::runtime().modalClosed(self);
}

void Form::Hide()
{
    if (m_dialog)
        m_dialog->hide();
    if (m_sub)
        m_sub->hide();
}

bool Form::Unload(UnloadMode mode)
{
    if (!m_loaded)
        return true;
    if (m_unloading)
        return false;
    m_unloading = true;
    bool cancel = false;
    Form_QueryUnload(cancel, int(mode));
    if (!cancel)
        Form_Unload(cancel);
    m_unloading = false;
    if (cancel)
        return false;
    // A window unloaded by its own load (its open failed) never showed the Window menu's
    // items: those of the window in front stay.
    if (m_windowMenus != WindowMenus::None && !m_loading)
        MainWindowPort::current().showWindowMenus(false);

    m_loaded = false;
    closeForGood();
    Forms::runtime().formUnloaded(this);
    if (m_dialog) {
        m_dialog->hide(); // ends a modal run
        m_dialog->deleteLater();
    }
    if (m_sub) {
        if (QMdiArea *area = Forms::runtime().mdiArea())
            area->removeSubWindow(m_sub);
        m_sub->deleteLater();
    }
    if (!m_dialog && !m_sub)
        hide();
    deleteLater();
    return true;
}

void Form::setCaption(const QString &caption)
{
    m_caption = caption;
    const QString title = caption + m_captionNote;
    setWindowTitle(title);
    if (m_sub)
        m_sub->setWindowTitle(title);
    if (m_dialog)
        m_dialog->setWindowTitle(title);
}

void Form::setCaptionNote(const QString &note)
{
    if (note == m_captionNote)
        return;
    m_captionNote = note;
    setCaption(m_caption);
}

QWidget *Form::host() const
{
    if (m_sub)
        return m_sub;
    if (m_dialog)
        return m_dialog;
    return const_cast<Form *>(this);
}

bool Form::isMinimized() const { return host()->isMinimized(); }

void Form::setMinimized(bool minimized)
{
    if (m_sub)
        minimized ? m_sub->showMinimized() : m_sub->showNormal();
}

int Form::leftTwips() const { return Twips::fromPx(m_sub || m_dialog || !m_place ? host()->x() : m_place->x()); }
int Form::topTwips() const { return Twips::fromPx(m_sub || m_dialog || !m_place ? host()->y() : m_place->y()); }
int Form::widthTwips() const { return Twips::fromPx(width()) + kBorderWidthTwips; }
int Form::heightTwips() const { return Twips::fromPx(height()) + kBorderHeightTwips; }

void Form::moveTwips(int left, int top)
{
    const QPoint place(Twips::toPx(left), Twips::toPx(top));
    if (m_sub || m_dialog)
        host()->move(place);
    else
        m_place = place; // no frame yet: the load handler placed it, the frame opens there
}

void Form::resizeTwips(int width, int height)
{
    if (m_fixed)
        return;
    setClientSizeTwips(width - kBorderWidthTwips, height - kBorderHeightTwips);
}

void Form::setClientSizeTwips(int width, int height)
{
    const QSize before = size();
    const QSize after = Twips::size(qMax(0, width), qMax(0, height));
    // The frame around a shown window follows its inner area, growing before it and
    // shrinking after it: where an inner area outgrew its frame even for a moment, the
    // screen was left blank (the controls of a window widened again after a print).
    const bool grows = after.width() > before.width() || after.height() > before.height();
    if (m_sub && grows)
        m_sub->resize(m_sub->size() + (after - before));
    resize(after);
    if (m_sub && !grows)
        m_sub->resize(m_sub->size() + (after - before));
    if (m_dialog)
        m_dialog->adjustSize();
}

void Form::setFixedClientSizeTwips(int width, int height)
{
    m_fixed = true;
    setFixedSize(Twips::size(width, height));
}

void Form::place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(Twips::rect(left, top, width, height));
}

void Form::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_loaded && !m_unloading)
        Form_Resize();
}

void Form::activate()
{
    QPointer<Form> self(this);
    if (m_windowMenus != WindowMenus::None)
        MainWindowPort::current().showWindowMenus(true);
    // Brought to the front, a window reads again only what it could not read: the rest
    // follows the notices.
    rereadUnreadable(Showing::Telling::OnChange);
    if (!self || !m_loaded)
        return;
    Form_Activate();
    QMdiArea *area = Forms::runtime().mdiArea();
    if (self && m_sub && area && m_sub == area->activeSubWindow())
        showFocus();
}
void Form::deactivate()
{
    Form_Deactivate();
    if (m_windowMenus == WindowMenus::WhileInFront)
        MainWindowPort::current().showWindowMenus(false);
}

void Form::setCloseButton(QAbstractButton *button)
{
    connect(button, &QAbstractButton::clicked, this, [this] { Unload(); });
}

bool Form::followChanges(const CatalogChanges &changes)
{
    // A window still loading reads the catalogue as it is when its load reads it: a notice
    // delivered while the load waits must not read (and report) it a second time.
    if (!m_loaded || m_loading || m_closed || m_unloading)
        return false;
    const QList<Showing *> due = showingsWhere([&changes](const Showing &s) { return s.concerns(changes); });
    if (due.isEmpty())
        return false;
    ++m_noticesFollowed;
    rereadDue(due, Showing::Telling::OnChange, changes);
    return true;
}

void Form::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_defaultButton && m_defaultButton->isEnabled()
        && m_defaultButton->isVisible()) {
        m_defaultButton->click();
        return;
    }
    if (key == Qt::Key_Escape && m_cancelButton && m_cancelButton->isEnabled()) {
        m_cancelButton->click();
        return;
    }
    if (key == Qt::Key_F1 && event->modifiers() == Qt::NoModifier && m_helpContextId > 0) {
        Forms::runtime().requestHelp(m_helpContextId);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    // Only a live frame is sent a close: the event is looked at before the frame, which
    // may be half destroyed when other events come.
    if (event->type() == QEvent::Close && !m_closed && (watched == m_sub || watched == m_dialog)) {
        // The close box asks the window; it is destroyed only when it agrees.
        event->ignore();
        Unload(FormControlMenu);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
