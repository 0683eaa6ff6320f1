#pragma once

#include "platform/db/Result.h"
#include "platform/db/Rows.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// A record window's data control: controls bound to the columns of the row shown (a grid
// window's is a GridBinding). It binds a row to its controls and its controls to values, and
// reads nothing itself: the window's read hands it the row, stored as it is now. What was
// typed in the controls is collected for the window's store, and only what the user changed,
// so a row saved unchanged stays as it was, byte for byte.
class DataControl : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Text, Date, Number };

    explicit DataControl(QObject *parent, const QString &name = QStringLiteral("Data1"));

    // How what is typed for a field reaches it, where not straight from its control.
    struct Typing
    {
        // The control typed in during an entry, standing in for the bound one (a list of
        // choices in the place of the box that shows the value): its text is collected.
        QPointer<QWidget> in;
        // How a typed text is stored, where not as it stands.
        QString (*stored)(const QString &) = nullptr;
        // False: the control holds a field of a row that hangs on the record shown (a track
        // typed for the album shown), which the window shows itself: never shown from the
        // row, and what is typed in it is collected as for an add.
        bool shownFromRow = true;
    };
    // Dates are shown dd/MM/yyyy and stored as ISO.
    void bind(QWidget *control, const QString &field, Kind kind = Kind::Text) { bind(control, field, kind, Typing()); }
    void bind(QWidget *control, const QString &field, Kind kind, Typing typing);

    // A box the user typed in whose stored value changed meanwhile, and that value as the
    // box would show it.
    struct StoredOver
    {
        QWidget *control = nullptr;
        QString stored;
    };
    // What a field the user typed in is checked against once the row is shown again under
    // an entry: what it showed before the user typed (a write came meanwhile, which the user
    // has not seen there), or what is stored now (a refused Save has shown it).
    enum class TypedAgainst { Seen, StoredNow };
    // Shows the row as stored now and raises Reposition. During an edit, a control the user
    // changed keeps what was typed and is checked against what `against` says from now on
    // (so that collect() gives what the user changed); during an add, every control keeps
    // what is typed. Answers the boxes the user changed whose stored value changed too.
    QList<StoredOver> showRow(const RowRead &row, TypedAgainst against = TypedAgainst::Seen);
    // The row shown (none while a new row is added); a Null reads as empty text.
    bool hasRow() const { return m_entry != Entry::Adding && m_row.isRow(); }
    QVariant value(const QString &column) const { return hasRow() ? m_row.value(column) : QVariant(); }
    QString text(const QString &column) const { return value(column).toString(); }
    QVariant rowId() const { return hasRow() ? m_row.rowId : QVariant(); }

    void addNew();
    // The bound controls show the row as stored; the engine's error when none is shown.
    Outcome edit();
    // What was typed, field by field, as it is stored: an edit gives the fields whose
    // control the user changed, an add (and a field not shown from the row) those not left
    // empty. A text that is not a whole date, or not one number, is refused (the engine's
    // general error, naming it): it is never stored as one.
    Result<ColumnValues> collect() const;
    // During an edit, each field the user changed with the value it showed before the user
    // typed over it: a store writes what was typed only while the row still holds those, so
    // that no Save writes over a change another program made there that the user has not
    // seen.
    ColumnValues changedAsShown() const;
    // Stored or dropped: the row shown again.
    void endEntry();
    bool isEntering() const { return m_entry != Entry::None; }

    // Shows a row that hangs on the current one (a track of the album shown) in the controls
    // bound not to be shown from the row (empty for a field the values lack).
    void showValues(const ColumnValues &values);
    void clearControls() { showStored({}); }

signals:
    void Reposition();

private:
    struct Binding
    {
        QPointer<QWidget> control;
        QString field;
        Kind kind;
        Typing typing;
        QString shown = {}; // the text the control holds of the value shown
        bool cut = false;   // the control holds only the start of the value
        QVariant seen = {}; // the value shown, until the user typed over it
    };
    // The controls shown from the row show that row (none: they are emptied).
    void showStored(const RowRead &row);
    QList<StoredOver> showUnderEdit(TypedAgainst against);
    void show(Binding &b, const QVariant &value);
    static bool untouched(const Binding &b, const QString &text);
    static QString typedText(const Binding &b);
    static Result<QVariant> valueOf(const Binding &b, const QString &text);

    RowRead m_row;
    enum class Entry { None, Adding, Editing };
    Entry m_entry = Entry::None;
    QList<Binding> m_bindings;
};
