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
        QWidget *in = nullptr;
        // How a typed text is stored, where not as it stands.
        QString (*stored)(const QString &) = nullptr;
        // False: the control holds a field of a row that hangs on the record shown (a track
        // typed for the album shown), which the window shows itself: never shown from the
        // row, and what is typed in it is collected as for an add.
        bool shownFromRow = true;
    };
    // A text box (of one line or several) or a label shows the field; dates are shown
    // dd/MM/yyyy and stored as ISO.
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
    // Shows the row as stored now (none: no row) and raises Reposition. Browsing, every
    // bound control shows its column; during an edit over the row, each control the user
    // left as it was shown shows the stored value, one the user changed keeps what was
    // typed and is checked against what `against` says from now on (so that collect() gives
    // what the user changed); during an add, every control keeps what is typed. The boxes
    // the user changed whose stored value changed too, against what they showed.
    QList<StoredOver> showRow(const RowRead &row, TypedAgainst against = TypedAgainst::Seen);
    // The row shown (none while a new row is added): whether there is one, a column's value
    // (null without a row; a Null reads as empty text) and its row id.
    bool hasRow() const { return m_entry != Entry::Adding && m_row.isRow(); }
    QVariant value(const QString &column) const { return hasRow() ? m_row.value(column) : QVariant(); }
    QString text(const QString &column) const;
    QVariant rowId() const { return hasRow() ? m_row.rowId : QVariant(); }

    // Starts a new row; the bound controls come up empty.
    void addNew();
    // Starts editing the row shown; the bound controls show it as stored. The engine's
    // error (no current record) when none is shown.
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
    // The entry is over, stored or dropped: nothing pending, the row shown again.
    void endEntry();
    // An add or edit is under way: begun, and neither written nor ended.
    bool isEntering() const { return m_entry != Entry::None; }

    // Shows a row that hangs on the current one (a track of the album shown) in the controls
    // bound not to be shown from the row: each its field's value, shown as a row's are (an
    // empty control for a field the values lack).
    void showValues(const ColumnValues &values);
    // Empties every control bound to the row.
    void clearControls();

signals:
    void Reposition();

private:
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
    // Every control bound to the row shows its column of the row shown.
    void showStored();
    // The boxes the user typed in keep what was typed, the others show the row as stored.
    QList<StoredOver> showUnderEdit(TypedAgainst against);
    void show(Binding &b, const QVariant &value);
    static bool untouched(const Binding &b, const QString &text);
    // The text typed for a field as it is stored, and its value converted by kind.
    static QString typedText(const Binding &b);
    static Result<QVariant> valueOf(const Binding &b, const QString &text);
    static QString textOf(const QWidget *control);
    static void setTextOf(QWidget *control, const QString &text);
    QString display(const QVariant &value, Kind kind) const;

    RowRead m_row;
    enum class Entry { None, Adding, Editing };
    Entry m_entry = Entry::None;
    QList<Binding> m_bindings;
};
