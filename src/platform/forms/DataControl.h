#pragma once

#include "platform/db/Recordset.h"
#include "platform/db/Result.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// A record window's data control: a record set over a typed source of a database file,
// with controls bound to its fields by name (a grid window's is a GridBinding). Moving to another row shows that row in
// the bound controls and raises Reposition; what was typed in them is collected for the window's store, and only what
// the user changed, so a row saved unchanged stays as it was, byte for byte.
class DataControl : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Text, Date, Number };

    explicit DataControl(QObject *parent, const QString &name = QStringLiteral("Data1"));

    void setDatabaseName(const QString &path) { m_databaseName = path; }
    QString databaseName() const { return m_databaseName; }
    // The rows the record set opens on, as the store that owns them gives them.
    void setRecordSource(const RecordSource &source) { m_source = source; }

    // How what is typed for a field reaches it, where not straight from its control.
    struct Typing
    {
        // The control typed in during an entry, standing in for the bound one (a list of
        // choices in the place of the box that shows the value): its text is collected.
        QWidget *in = nullptr;
        // How a typed text is stored, where not as it stands.
        QString (*stored)(const QString &) = nullptr;
        // False: the control holds a field of a row that hangs on the record shown (a track
        // typed for the album shown), which the window shows itself: never shown from the
        // record set, and what is typed in it is collected as for an add.
        bool shownFromRow = true;
    };
    // A text box (of one line or several) or a label shows the field; dates are shown
    // dd/MM/yyyy and stored as ISO.
    void bind(QWidget *control, const QString &field, Kind kind = Kind::Text) { bind(control, field, kind, Typing()); }
    void bind(QWidget *control, const QString &field, Kind kind, Typing typing);

    // Opens (again) the record set on its first row; the engine's error when the file or
    // the source cannot be opened (the record set is then closed).
    Outcome Refresh();
    // The rows as the record layer reads them; while a new row is added, none: it is not
    // among them until it is stored. A window asks the current row's values instead.
    Recordset &recordset() { return m_entry == Entry::Adding ? m_noRow : m_rs; }
    bool isOpen() const { return m_rs.isOpen(); }
    // The current row (none while a new row is added): whether there is one, a column's
    // value (null without a row; a Null reads as empty text), its row id, and how many rows
    // the record set holds.
    bool hasRow() const;
    QVariant value(const QString &column) const;
    QString text(const QString &column) const;
    QVariant rowId() const;
    Result<int> rowCount();

    // Opens the record set again, on the file it names now, and moves back to the row whose
    // column `idField` holds `id` (the first row when `id` is invalid), showing it. A row
    // gone leaves the bound fields empty and the record set standing where the row stood,
    // so that Next and Previous go to its neighbours; or, where the rows are entries of
    // one record (its notes), the first row shown in its place. What it found; the
    // engine's error when it could not be read.
    enum class Found { Row, Gone, NoRows };
    enum class IfGone { StandWhereItStood, ShowFirst };
    Result<Found> rereadAt(const QString &idField, const QVariant &id, IfGone ifGone = IfGone::StandWhereItStood);

    // The record set's moves, each followed by showing the row. A move that leaves the row
    // gives up an entry under way.
    Outcome moveFirst();
    Outcome moveLast();
    Outcome moveNext();
    Outcome movePrevious();
    // Moves to the first row whose column holds the value and shows it: whether there was
    // one (the row shown stays when there was none).
    using Compare = Recordset::Compare;
    Result<bool> findEqual(const QString &column, const QVariant &value, Compare compare = Compare::AsStored);
    // The moves of a record window: nothing on an empty record set, and a move past
    // either end comes back to the first or last row.
    Outcome firstRecord();
    Outcome previousRecord();
    Outcome nextRecord();
    Outcome lastRecord();

    // Starts a new row; the bound controls come up empty.
    Outcome addNew();
    // Starts editing the current row; the bound controls show it as stored.
    Outcome edit();
    // What was typed, field by field, as it is stored: an edit gives the fields whose
    // control the user changed, an add (and a field not shown from the row) those not left
    // empty. A text that is not a whole
    // date, or not one number, is refused (the engine's general error, naming it): it is
    // never stored as one.
    Result<ColumnValues> collect() const;
    // During an edit, each field the user changed with the value it showed before the user
    // typed over it: a store writes what was typed only while the row still holds those, so
    // that no Save writes over a change another program made there that the user has not
    // seen.
    ColumnValues changedAsShown() const;
    // What a field the user typed in is checked against once the row is read again under
    // an entry: what it showed before the user typed (a write came meanwhile, which the user
    // has not seen there), or what is stored now (a refused Save has shown it).
    enum class TypedAgainst { Seen, StoredNow };
    // A box the user typed in whose stored value another program changed meanwhile, and
    // that value as the box would show it.
    struct StoredOver
    {
        QWidget *control = nullptr;
        QString stored;
    };
    // During an entry over the current row, the row read again as stored now (this program
    // or another wrote to it): each bound field the user left as it was shown shows the
    // stored value, one the user changed keeps what was typed, and is checked against what
    // `against` says from now on (so that collect() gives what the user changed). The boxes
    // the user changed whose stored value changed too, against what they showed; the
    // engine's error when the row cannot be read (RecordDeleted when it has gone), nothing
    // then changed.
    Result<QList<StoredOver>> rereadUnderEntry(TypedAgainst against);
    // The entry is over, stored or dropped: nothing pending, the current row shown.
    void endEntry();
    // An add or edit is under way: begun, and neither written nor ended.
    bool isEntering() const { return m_entry != Entry::None; }

    // Shows the current row in the bound controls and raises Reposition.
    void showCurrent();
    // Shows a row that hangs on the current one (a track of the album shown) in the controls
    // bound not to be shown from the row: each its field's value, shown as a row's are (an
    // empty control for a field the values lack).
    void showValues(const ColumnValues &values);
    // Empties every bound control.
    void clearControls();

signals:
    void Reposition();

private:
    // A move's row shown, and its outcome handed on.
    Outcome shown(Outcome moved);
    // One of the record set's moves (refused, when given, while the set stands off that end).
    Outcome moveBy(Outcome (Recordset::*go)(), bool (Recordset::*offEnd)() const = nullptr);
    // The record window's moves: to an end (none on an empty set), and a step that comes
    // back to the end row when it goes past it.
    Outcome toEnd(Outcome (DataControl::*move)());
    Outcome step(Outcome (DataControl::*move)(), bool (Recordset::*offEnd)() const, Outcome (DataControl::*back)());
    struct Binding
    {
        QPointer<QWidget> control;
        QString field;
        Kind kind;
        QPointer<QWidget> typedIn;
        QString (*stored)(const QString &);
        bool fromRow;
        QString shown;    // the text the control holds of the value shown
        bool cut = false; // the control holds only the start of the value
        QVariant seen;    // the value shown, until the user typed over it
    };
    void show(Binding &b, const QVariant &value);
    static bool untouched(const Binding &b, const QString &text);
    // The text typed for a field as it is stored, and its value converted by kind.
    static QString typedText(const Binding &b);
    static Result<QVariant> valueOf(const Binding &b, const QString &text);
    static QString textOf(const QWidget *control);
    static void setTextOf(QWidget *control, const QString &text);
    QString display(const QVariant &value, Kind kind) const;

    QString m_databaseName;
    RecordSource m_source;
    Database m_db;
    Recordset m_rs;
    Recordset m_noRow; // never opened: what is read while a new row is added
    enum class Entry { None, Adding, Editing };
    Entry m_entry = Entry::None;
    QList<Binding> m_bindings;
};
