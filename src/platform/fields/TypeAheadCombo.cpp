#include "TypeAheadCombo.h"

#include "EntryFields.h"

#include "platform/grid/RowSourceModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>

#include <algorithm>
#include <optional>

TypeAheadCombo::TypeAheadCombo(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(12);
    // Choosing an entry, with the mouse or an arrow key, closes an open list at once.
    connect(this, &QComboBox::activated, this, [this] { hidePopup(); });
    connect(this, &QComboBox::currentIndexChanged, this, [this] { hidePopup(); });
    // Leaving the list with a text that is not the entry chosen chooses the entry of that
    // very text, as the toolkit does; but the toolkit reads down every entry for it, which
    // in a list of a catalogue's every track is a read of a million rows.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &TypeAheadCombo::chooseEntryOfText);
    // Typing completes to an entry, but the Delete key or a paste can leave blanks around
    // the text: a save takes it without them, as a text field's is taken.
    EntryFields::addSaveRule(this, [this] {
        const QString text = currentText();
        if (text.trimmed() != text)
            setEditText(text.trimmed());
        return true;
    });
}

int TypeAheadCombo::findPrefix(const QString &prefix) const
{
    if (m_findPrefix)
        return m_findPrefix(prefix);
    for (int i = 0; i < count(); ++i)
        if (itemText(i).startsWith(prefix, Qt::CaseInsensitive))
            return i;
    return -1;
}

int TypeAheadCombo::entryOf(const QString &text) const
{
    // A long list is not walked: the entry is sought as typing seeks one, and an entry of
    // that very text, if there is one, is the first that begins with it. (Of entries that
    // differ from it in case alone, the first decides.)
    if (m_findPrefix) {
        const int found = m_findPrefix(text);
        return found >= 0 && itemText(found) == text ? found : -1;
    }
    for (int i = 0; i < count(); ++i)
        if (itemText(i) == text)
            return i;
    return -1;
}

void TypeAheadCombo::chooseEntryOfText()
{
    const QString text = currentText();
    if (text.isEmpty() || itemText(currentIndex()) == text)
        return;
    const int entry = entryOf(text);
    if (entry < 0)
        return;
    setCurrentIndex(entry);
    emit activated(entry);
    emit textActivated(itemText(entry));
}

void TypeAheadCombo::setEntries(const QStringList &entries)
{
    QStringList sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    const QSignalBlocker block(this);
    m_keys.clear();
    clear();
    addItems(sorted);
    setCurrentIndex(-1);
    setEditText(QString());
}

void TypeAheadCombo::setKeyedEntries(const QList<std::pair<qint64, QString>> &entries, bool keepChoice)
{
    const QString chosen = keepChoice ? currentText() : QString();
    const auto was = m_keys.constFind(chosen.toLower());
    const std::optional<qint64> key = was == m_keys.constEnd() ? std::nullopt : std::optional<qint64>(*was);
    QStringList names;
    QString renamed = chosen;
    for (const auto &[id, name] : entries) {
        names << name;
        if (key == id)
            renamed = name;
    }
    setEntries(names);
    for (const auto &[id, name] : entries)
        m_keys.insert(name.toLower(), id);
    if (keepChoice)
        selectMatching(renamed);
}

void TypeAheadCombo::setEntrySource(std::shared_ptr<GridRowSource> rows, int column,
                                    std::function<int(const QString &)> findPrefix)
{
    const QSignalBlocker block(this);
    m_keys.clear();
    // Nothing may measure or lay out every entry: the list has as many as the catalogue.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    const QPointer<QAbstractItemModel> old = model();
    auto *entries = new RowSourceModel(std::move(rows), RowSourceModel::column(column), this);
    setModel(entries);
    if (old && old->parent() == this) // the toolkit may have deleted it already
        old->deleteLater();
    // The entry found is one the list holds, to be chosen.
    m_findPrefix = [entries = QPointer<RowSourceModel>(entries), find = std::move(findPrefix)](const QString &text) {
        const int found = find(text);
        if (entries && found >= 0)
            entries->reach(found);
        return found;
    };
    setCurrentIndex(-1);
    setEditText(QString());
}

void TypeAheadCombo::refill(const QStringList &entries)
{
    const QString text = currentText();
    setEntries(entries);
    selectMatching(text);
}

int TypeAheadCombo::selectMatching(const QString &text)
{
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).compare(text, Qt::CaseInsensitive) == 0) {
            setCurrentIndex(i);
            setEditText(itemText(i));
            return i;
        }
    }
    const QSignalBlocker block(this);
    setCurrentIndex(-1);
    setEditText(text);
    return -1;
}

void TypeAheadCombo::complete(QChar typed)
{
    QLineEdit *edit = lineEdit();
    const QString text = edit->text();
    const QString search = (edit->hasSelectedText() ? text.left(edit->selectionStart()) : text) + typed;
    const int found = findPrefix(search);
    if (found < 0)
        return; // nothing continues it: text and selection stay as they were
    setCurrentIndex(found);
    setEditText(itemText(found));
    edit->setSelection(int(search.size()), int(itemText(found).size() - search.size()));
    if (afterFound)
        afterFound();
}

void TypeAheadCombo::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_next)
            m_next->setFocus(Qt::TabFocusReason);
        event->accept();
        return;
    case Qt::Key_F2:
    case Qt::Key_Backspace:
        setEditText(QString());
        event->accept();
        return;
    case Qt::Key_Left:
        setEditText(QString());
        QComboBox::keyPressEvent(event);
        return;
    default: break;
    }
    const QString text = event->text();
    if (!text.isEmpty() && text.at(0).isPrint() && !(event->modifiers() & Qt::ControlModifier)) {
        complete(text.at(0)); // the character itself never reaches the text
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void TypeAheadCombo::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    // The toolkit selects the text only for Tab; a list given the focus any other way
    // would add the next character to the whole text and so find nothing. Its own
    // drop-down closing hands the focus back without a new choice begun.
    const Qt::FocusReason reason = event->reason();
    if (lineEdit() && reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
        lineEdit()->selectAll();
}

void TypeAheadCombo::focusOutEvent(QFocusEvent *event)
{
    // The list's own drop-down taking the keyboard, as F4 or Alt+Down opens it, is no
    // leaving of the list.
    const QWidget *dropDown = view()->window();
    const QWidget *to = QApplication::focusWidget();
    const bool toDropDown = dropDown != window() && to && (to == dropDown || dropDown->isAncestorOf(to));
    if (event->reason() != Qt::PopupFocusReason && !toDropDown)
        hidePopup();
    QComboBox::focusOutEvent(event);
}
