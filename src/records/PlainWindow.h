#pragma once

#include "RecordWindow.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/Twips.h"

#include <QPushButton>

// A record window of a table kept by ID with no rules of its own: its noun and the column
// that names its records give the rest (caption, buttons, messages, store, Delete), so that
// a window of it declares its field rows alone, their boxes ending before 5400.
class PlainWindow : public RecordWindow
{
    Q_OBJECT

public:
    DataControl *Data1 = nullptr;
    QPushButton *cmdAdd = nullptr, *cmdEdit = nullptr, *cmdDelete = nullptr, *cmdConfirm = nullptr,
                *cmdCancel = nullptr, *cmdClose = nullptr, *cmdFirst = nullptr, *cmdPrevious = nullptr,
                *cmdNext = nullptr, *cmdLast = nullptr;
    QList<QLabel *> Label;

protected:
    PlainWindow(const char *name, const char *noun, const QString &table, const QString &id, const QString &named);
    template<class W, std::size_t N> void declarePlain(W *window, const RecordFields::Field<W> (&rows)[N])
    {
        declareFields(window, rows, {.offered = Entry | Edit | Moves}, {.column = {150, 450}}, Label);
        // As wide as the last move arrow reaches, with the fields' margin beyond it.
        setFixedClientSizeTwips(Twips::fromPx(cmdLast->geometry().right() + 1) + 150,
                                std::max(fieldsEnd(), 3450) + 105);
    }
    Result<Stored> store(const ColumnValues &typed) override;

private:
    KeptById kept() const { return KeptById(database(), m_table, m_id, m_named); }
    QString question(const AskedRecord &) const
    {
        return QStringLiteral("Do you wish to delete %1?").arg(Data1->text(m_named));
    }
    Removed remove(const AskedRecord &asked) { return kept().remove(asked.id, asked.shown); }
    QString m_table, m_id, m_named;
};
