#include "DataControl.h"

#include "platform/db/DateText.h"
#include "platform/db/NumberText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <algorithm>

DataControl::DataControl(QObject *parent, const QString &name) : QObject(parent) { setObjectName(name); }

void DataControl::bind(QWidget *control, const QString &field, Kind kind, Typing typing)
{
    m_bindings.append({control, field, kind, typing});
}

static QString textOf(const QWidget *control)
{
    if (auto *e = qobject_cast<const QLineEdit *>(control))
        return e->text();
    if (auto *l = qobject_cast<const QLabel *>(control))
        return l->text();
    if (auto *c = qobject_cast<const QComboBox *>(control))
        return c->currentText();
    if (auto *t = qobject_cast<const QPlainTextEdit *>(control))
        return t->toPlainText();
    if (auto *r = qobject_cast<const QTextEdit *>(control))
        return r->toPlainText();
    return QString();
}

static void setTextOf(QWidget *control, const QString &text)
{
    if (auto *e = qobject_cast<QLineEdit *>(control)) {
        e->setText(text);
        e->home(false); // a value wider than its box shows from its first character
    } else if (auto *l = qobject_cast<QLabel *>(control)) {
        l->setText(text);
    } else if (auto *t = qobject_cast<QPlainTextEdit *>(control)) {
        t->setPlainText(text);
    } else if (auto *r = qobject_cast<QTextEdit *>(control)) {
        // A text that shows it already keeps its look (a heading set bold and centred): the
        // catalogue keeps the plain text only.
        if (r->toPlainText() != text)
            r->setPlainText(text);
    } else if (auto *c = qobject_cast<QComboBox *>(control)) {
        // A list typed in: on the entry written so, or none, the text as given.
        c->setCurrentIndex(c->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
        c->setEditText(text);
    }
}

static QString display(const QVariant &value, DataControl::Kind kind)
{
    if (value.isNull() || !value.isValid())
        return QString();
    switch (kind) {
    case DataControl::Kind::Date: return DateText::isoToShort(value.toString());
    case DataControl::Kind::Number: return NumberText::numberText(value);
    case DataControl::Kind::Text: break;
    }
    return value.toString();
}

void DataControl::show(Binding &b, const QVariant &value)
{
    const QString text = display(value, b.kind);
    b.seen = value;
    b.shown = text;
    b.cut = false;
    if (!b.control)
        return;
    setTextOf(b.control, text);
    // What the control holds, not what it was given: a box shorter than a stored value
    // holds its start, and a save that leaves that untouched must not write the start back
    // in place of the whole value.
    b.shown = textOf(b.control);
    b.cut = b.shown != text;
}

bool DataControl::untouched(const Binding &b, const QString &text)
{
    // The start of a long value that ends in a blank loses it when its box is left (every
    // text box trims itself): still no change of the user's.
    return text == b.shown || (b.cut && text == b.shown.trimmed());
}

QList<DataControl::StoredOver> DataControl::showRow(const RowRead &row, TypedAgainst against)
{
    m_row = row;
    QList<StoredOver> both;
    switch (m_entry) {
    case Entry::None: showStored(m_row); break;
    case Entry::Editing: both = showUnderEdit(against); break;
    case Entry::Adding: break; // a new row shows only what is typed
    }
    emit Reposition();
    return both;
}

void DataControl::showStored(const RowRead &row)
{
    for (Binding &b : m_bindings)
        if (b.typing.shownFromRow)
            show(b, row.value(b.field));
}

void DataControl::showValues(const ColumnValues &values)
{
    for (Binding &b : m_bindings) {
        if (b.typing.shownFromRow)
            continue;
        const auto value = std::find_if(values.cbegin(), values.cend(),
                                        [&b](const auto &field) { return field.first == b.field; });
        show(b, value != values.cend() ? value->second : QVariant());
    }
}

void DataControl::addNew()
{
    m_entry = Entry::Adding;
    clearControls();
    emit Reposition();
}

Outcome DataControl::edit()
{
    if (!m_row.isRow())
        return DbError::make(DbError::NoCurrentRecord);
    m_entry = Entry::Editing;
    // An edit starts from what is stored: text that reached a bound control while the row
    // was only shown is dropped here, so that nothing is kept or derived from it.
    showStored(m_row);
    return {};
}

QString DataControl::typedText(const Binding &b)
{
    const QString text = textOf(b.typing.in ? b.typing.in : b.control);
    return b.typing.stored ? b.typing.stored(text) : text;
}

Result<QVariant> DataControl::valueOf(const Binding &b, const QString &text)
{
    switch (b.kind) {
    case Kind::Date: {
        const auto iso = DateText::shortToIso(text);
        if (!iso) // a text that is not a whole date is never stored as one
            return DbError::make(DbError::General, QStringLiteral("'%1' is not a date").arg(text));
        return iso->isEmpty() ? QVariant() : QVariant(*iso);
    }
    case Kind::Number: {
        // Likewise a text that is not one number never reaches a number column, where the
        // engine would keep it as text ("8.5.5").
        const auto number = NumberText::numberValue(text);
        if (!number)
            return DbError::make(DbError::General, QStringLiteral("'%1' is not a number").arg(text));
        return *number;
    }
    case Kind::Text: break;
    }
    return text.isEmpty() ? QVariant() : QVariant(text);
}

Result<ColumnValues> DataControl::collect() const
{
    const bool adding = m_entry == Entry::Adding;
    ColumnValues typed;
    for (const Binding &b : m_bindings) {
        if (!b.control)
            continue;
        const QString text = typedText(b);
        if (!adding && b.typing.shownFromRow && untouched(b, text))
            continue; // untouched: the stored value stays as it is
        if ((adding || !b.typing.shownFromRow) && text.isEmpty())
            continue;
        const Result<QVariant> value = valueOf(b, text);
        if (!value)
            return value.error();
        typed.append({b.field, *value});
    }
    return typed;
}

ColumnValues DataControl::changedAsShown() const
{
    ColumnValues shown;
    if (m_entry != Entry::Editing)
        return shown;
    for (const Binding &b : m_bindings)
        if (b.control && b.typing.shownFromRow && !untouched(b, typedText(b)))
            shown.append({b.field, b.seen});
    return shown;
}

QList<DataControl::StoredOver> DataControl::showUnderEdit(TypedAgainst against)
{
    QList<StoredOver> both;
    for (Binding &b : m_bindings) {
        if (!b.control || !b.typing.shownFromRow)
            continue;
        const QVariant value = m_row.value(b.field);
        // Compared as shown: a box holds the start of a long value, and the same amount
        // may come back as another type.
        const QString stored = display(value, b.kind);
        const bool changed = stored != display(b.seen, b.kind);
        const QString typed = typedText(b);
        if (untouched(b, typed)) {
            if (!changed)
                continue; // the box stays as it is, the cursor where it stands
            show(b, value);
            // A list typed in during the entry stands for the box: it shows the value too.
            if (b.typing.in)
                setTextOf(b.typing.in, b.shown);
            continue;
        }
        if (changed && stored != typed)
            both << StoredOver{b.control, stored};
        if (against == TypedAgainst::StoredNow) {
            b.seen = value;
            b.shown = stored;
            b.cut = false;
        }
    }
    return both;
}

void DataControl::endEntry()
{
    m_entry = Entry::None;
    showStored(m_row);
    emit Reposition();
}
