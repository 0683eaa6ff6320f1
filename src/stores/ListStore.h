#pragma once

#include "StoreRows.h"

#include <QStringList>

#include <functional>
#include <optional>

// The reference lists of a catalogue: its categories (Categories), its media (Medium), and
// the reports it offers (Reports). Lists are read in the engine's text order, which ignores
// case, and rows that read alike keep the order they were stored in.
class ListStore
{
public:
    explicit ListStore(Database db) : m_db(std::move(db)) {}

    // One stored row of a list, by its row id: rows may read alike, so a row is never
    // found by its text.
    struct Category
    {
        qint64 rowId = 0;
        QString name;
    };
    struct Medium
    {
        qint64 rowId = 0;
        QString code;
        QString description;
    };

    [[nodiscard]] Result<bool> hasCategories() const;
    // The categories' names in order.
    [[nodiscard]] Result<QStringList> categories() const;
    [[nodiscard]] Result<QList<Category>> categoryRows() const;
    // Stored as given, blanks around it included.
    [[nodiscard]] Outcome addCategory(const QString &name) const;
    // The same, unless `refusal`, shown the names stored, gives words that say why not:
    // the reading, the refusal and the add in one transaction. The words (empty: added).
    [[nodiscard]] Result<QString> addCategory(const QString &name,
                                              const std::function<QString(const QStringList &)> &refusal) const;
    // Deletes the row shown, only while it still reads as shown: RecordDeleted when it has
    // gone meanwhile (its row id may since have been given to another row).
    [[nodiscard]] Outcome removeCategory(const Category &shown) const;
    // Whether the row still reads as shown (none: gone, or given to another row meanwhile).
    [[nodiscard]] Result<bool> isListed(const Category &shown) const;

    [[nodiscard]] Result<bool> hasMedia() const;
    // The media's codes in order.
    [[nodiscard]] Result<QStringList> mediumCodes() const;
    // The media in code order.
    [[nodiscard]] Result<QList<Medium>> media() const;
    [[nodiscard]] Outcome addMedium(const QString &description, const QString &code) const;
    // Likewise, unless `refusal`, shown the media stored in code order, says why not.
    [[nodiscard]] Result<QString> addMedium(const QString &description, const QString &code,
                                            const std::function<QString(const QList<Medium> &)> &refusal) const;
    // Likewise: only while the row still holds the code and description shown; a row that
    // holds the code shown with another description is the medium changed (RecordChanged).
    [[nodiscard]] Outcome removeMedium(const Medium &shown) const;
    [[nodiscard]] Result<bool> isListed(const Medium &shown) const;

    // A report as the report list keeps it: its number (as text), name, description and
    // template file; read from the list, its row id too (rows may read alike).
    struct Report
    {
        QString id;
        QString name;
        QString description;
        QString filename;
        qint64 rowId = 0;
    };
    // The reports in the order they were stored.
    [[nodiscard]] Result<QList<Report>> reports() const;
    // The report of the row shown, as stored now, while that row still names the template
    // shown: a report renamed meanwhile reads under its new name; none when it has gone
    // (its row id may since have been given to another report).
    [[nodiscard]] Lookup<Report> storedReport(const Report &shown) const;

    // The rows a catalogue's lists start with beside the standard reports (Schema::Seed): a
    // medium's description and code and the categories' names, each list in the order its
    // rows are added.
    struct NewMedium
    {
        QString description;
        QString code;
    };
    struct StartingRows
    {
        QList<NewMedium> media;
        QStringList categories;
    };
    // Adds them in one transaction, the media first, then the categories, none looked for
    // among the rows already there: all or nothing.
    [[nodiscard]] Outcome addStartingRows(const StartingRows &rows) const;

private:
    Database m_db;
};
