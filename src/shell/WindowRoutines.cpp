/*
 * Helpers the windows share: placing a window on the screen, fitting captions and text boxes to
 * the program's font, required-field checks, notes lists, artist lookup, the sound-alike search
 * and the wait text. Some pass data through App(). CallerTag carries a caller's tag to a window as
 * it loads and is cleared when no window takes it. SelectedNoteLine and SelectedNoteID hold a
 * clicked note only while the notes window opens.
 */
#include "WindowRoutines.h"

#include "AppState.h"
#include "CatalogIndexes.h"
#include "SharedRoutines.h"
#include "frmMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/Forms.h"
#include "platform/forms/HandBackDialog.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/Twips.h"
#include "platform/text/BidiText.h"
#include "stores/ArtistStore.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>

#include <cmath>

// Example: a 15360-twip screen and a 9000.5-twip window differ by 6359.5, which rounds to 6360
// (even) and halves to 3180; a difference of -7 halves to -3.
int centeredOffsetTwips(double screenTwips, double windowTwips)
{
    const double difference = std::nearbyint(screenTwips - windowTwips); // halves to even
    return int(difference) / 2;                                           // toward zero
}

void CenterForm(Form *window)
{
    // A minimized window or a maximized host is left where it is, as is any window when there is
    // no primary screen.
    if (!window || window->isMinimized() || window->host()->isMaximized())
        return;
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize s = screen->geometry().size();
    int left = centeredOffsetTwips(Twips::fromPx(s.width()), window->widthTwips());
    int top = centeredOffsetTwips(Twips::fromPx(s.height()), window->heightTwips()) - 300;
    // Example: a 20000-twip window on a 19200-twip screen gets left -400. A child in the inner
    // area is moved to 0; a top-level window keeps -400.
    if (window->kind() == Form::Kind::Child && Forms::runtime().mdiArea()) {
        // Inside the main window a frame above or left of the inner area could never be
        // reached: its caption and close box would be out of sight.
        left = qMax(0, left);
        top = qMax(0, top);
    }
    window->moveTwips(left, top);
}

void MandatoryFieldMessage(const QString &fieldName)
{
    MsgBox(QStringLiteral("A Mandatory Field for this record has not been completed.\n"
                          "The cursor is being returned to the %1 Field.")
               .arg(fieldName),
           Vb::Exclamation | Vb::OKOnly);
}

Form *OpenSharedWindow(const QString &window, const QString &tag, bool modal)
{
    if (!Forms::runtime().hasFactory(window) && !Forms::runtime().find(window))
        return nullptr;
    App().CallerTag = tag;
    Form *f = Forms::runtime().get(window);
    if (f)
        modal ? f->ShowModal() : f->Show();
    return f;
}

void FillNotesList(QListWidget *list, NoteStore::Owner owner, const QVariant &ownerKey)
{
    if (!ownerKey.isValid()) {
        list->clear();
        return;
    }
    const std::optional<QList<NoteStore::Line>> notes = NoteStore(App().CatalogDatabase, owner).lines(ownerKey);
    if (!notes)
        return;
    list->clear();
    for (const NoteStore::Line &note : *notes) {
        auto *item = new QListWidgetItem(NotesListLine(note.dateAdded, note.title), list);
        // The row id rides in Qt::UserRole, where ShowClickedNote reads it back.
        item->setData(Qt::UserRole, note.rowId);
    }
}

void ShowClickedNote(QListWidget *list, const std::function<void()> &show)
{
    if (QListWidgetItem *item = list->currentItem()) {
        // BidiText::plain turns the shown text back into plain text, so the line is held without
        // the isolation that NotesListLine added.
        App().SelectedNoteLine = BidiText::plain(item->text());
        App().SelectedNoteID = item->data(Qt::UserRole);
    }
    // With no current line, show still runs; both values are cleared after it returns, whether or
    // not the window used them.
    show();
    App().SelectedNoteLine.clear();
    App().SelectedNoteID.clear();
}

Form *ShowLoadingWithTag(const QString &window, const QString &tag)
{
    if (Form *loaded = Forms::runtime().find(window)) {
        // A window that serves the tag it is shown with reads it as it comes forward;
        // one that does not leaves it, and it is not kept for a later opening.
        App().CallerTag = tag;
        loaded->Show();
        if (App().CallerTag == tag)
            App().CallerTag.clear();
        return loaded;
    }
    // Not loaded: OpenSharedWindow sets the tag only when the window can load, and a tag still
    // equal afterwards was not taken and is cleared.
    Form *f = OpenSharedWindow(window, tag, false);
    if (App().CallerTag == tag)
        App().CallerTag.clear(); // the window did not load
    return f;
}

void FitCaption(QWidget *caption)
{
    const QSize need = caption->sizeHint();
    QRect g = caption->geometry();
    if (need.width() > g.width()) {
        auto *label = qobject_cast<QLabel *>(caption);
        // Example: a right-aligned label ending at x 99 that needs 150 pixels would start at -50.
        // Left is clamped to 0 and the width set to 150, so the right edge then moves, to 149.
        if (label && (label->alignment() & Qt::AlignRight)) {
            const int right = g.right();
            g.setLeft(qMax(0, right + 1 - need.width()));
            g.setWidth(qMax(need.width(), g.width()));
        } else {
            g.setWidth(need.width());
        }
    }
    if (need.height() > g.height()) {
        const int centre = g.center().y();
        g.setHeight(need.height());
        g.moveCenter(QPoint(g.center().x(), centre));
    }
    caption->setGeometry(g);
}

void FitCaptions(QWidget *controls)
{
    for (QWidget *c : controls->findChildren<QWidget *>())
        if (qobject_cast<QCheckBox *>(c) || qobject_cast<QRadioButton *>(c))
            FitCaption(c);
}

void KeepClearOfCaption(const QLabel *caption, QWidget *next)
{
    const QFontMetrics metrics = caption->fontMetrics();
    // The text's end counts from the label's x past its left margin and any positive indent, a
    // negative (automatic) indent counting 0. With x 10, margin 0, text 60 and a 4-pixel blank,
    // the next control starts at 74 or later.
    const int textEnd = caption->x() + caption->contentsMargins().left() + qMax(0, caption->indent())
                        + metrics.horizontalAdvance(caption->text());
    const int left = textEnd + metrics.horizontalAdvance(u' ');
    if (next->x() >= left)
        return;
    QRect g = next->geometry();
    g.setLeft(left);
    next->setGeometry(g);
}

void FitTextBox(QLineEdit *box, const QString &sample)
{
    // The text inside the frame keeps a margin of two pixels each side and room for the
    // cursor after its last character.
    const QMargins text = box->textMargins();
    // Example: a sample 80 pixels wide, no text margins and a 2-pixel frame need 80 + 1 + 4 + 0 +
    // 4 = 89 pixels; a box already that wide is left alone.
    const int need = box->fontMetrics().horizontalAdvance(sample) + 1 + 2 * 2 + text.left() + text.right()
                     + 2 * box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    if (box->width() < need)
        box->resize(need, box->height());
}

QString CalendarCallerTag(const QString &fieldTag)
{
    if (!App().CallerTag.isEmpty())
        return App().CallerTag;
    QWidget *calendar = Forms::runtime().find(QStringLiteral("frmDate"));
    QWidget *focus = QApplication::focusWidget();
    return calendar && (!focus || calendar->isAncestorOf(focus)) ? fieldTag : QString();
}

std::optional<qint64> ChooseBySoundex(const QString &tag, const QString &idLabel)
{
    Form *search = OpenSharedWindow(QStringLiteral("frmSoundex"), tag, true);
    if (!search)
        return std::nullopt;
    // The ID label and the cancel state are read before Unload. Empty or non-numeric label text, a
    // missing label, or a cancel all give nothing.
    auto *id = search->findChild<QLabel *>(idLabel);
    const bool cancelled = HandBack::isCancelled(search, QStringLiteral("cmdCancel"));
    const QString chosen = id ? id->text() : QString();
    search->Unload();
    bool ok = false;
    const qint64 value = chosen.toLongLong(&ok);
    if (cancelled || !ok)
        return std::nullopt;
    return value;
}

void ReportWindowState(QWidget *window, bool activating)
{
    Forms::runtime().reportState(qobject_cast<Form *>(window), activating);
}

void EnableMainMenus() { Forms::runtime().showWindowMenus(true); }

void DisableMainMenus() { Forms::runtime().showWindowMenus(false); }

void EnableMainMenuItem(const char *item)
{
    if (frmMain *m = frmMain::instance())
        if (QAction *a = m->menuItem(QString::fromLatin1(item)))
            a->setEnabled(true);
}

QVariant RecordedArtistId(QComboBox *list, DbError *unreadable)
{
    const QString name = TrimBlanks(list->currentText());
    const Lookup<ArtistStore::Choice> artist = ArtistStore(App().CatalogDatabase).byName(name);
    // The lookup has two levels. An empty outer result is a failed read, whose error is written
    // through unreadable, so that pointer must be valid then. An empty inner result is a name no
    // artist has.
    if (!artist) {
        *unreadable = App().CatalogDatabase.lastError();
        return QVariant();
    }
    if (*artist) {
        const auto &[id, recorded] = **artist;
        // Only a differing text is replaced, so untrimmed or differently cased input takes the
        // recorded spelling.
        if (list->currentText() != recorded)
            list->setEditText(recorded);
        return id;
    }
    MsgBox(QStringLiteral("The Artist \"%1\" is not recorded in this Catalog.\nPlease choose an Artist from the list.")
               .arg(name),
           Vb::Exclamation | Vb::OKOnly);
    list->setFocus(Qt::OtherFocusReason);
    return QVariant();
}

namespace {
// The check of a mandatory box, whatever kind of box holds the text.
template <typename Box>
bool requireText(Box *box, const QString &text, const QString &fieldName)
{
    if (!TrimBlanks(text).isEmpty())
        return true;
    box->clear();
    MandatoryFieldMessage(fieldName);
    box->setFocus(Qt::OtherFocusReason);
    return false;
}
} // namespace

bool RequireText(QLineEdit *box, const QString &fieldName) { return requireText(box, box->text(), fieldName); }

bool RequireText(QTextEdit *box, const QString &fieldName) { return requireText(box, box->toPlainText(), fieldName); }

WaitText::WaitText(const QString &text)
{
    if (frmMain *m = frmMain::instance()) {
        m_kept = m->statusText();
        m->setStatusText(text);
    }
    // The yield paints the new text and also serves events already waiting in the queue.
    QApplication::processEvents();
}

WaitText::~WaitText()
{
    // The body runs before m_wait is destroyed, so the text comes back before the pointer.
    if (frmMain *m = frmMain::instance())
        m->setStatusText(m_kept);
    QApplication::processEvents();
}

void PrepareCatalog(const Database &db)
{
    if (!CatalogIndexesMissing(db))
        return;
    const WaitCursor wait;
    AddCatalogIndexes(db);
}
