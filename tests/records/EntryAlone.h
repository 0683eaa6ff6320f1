#pragma once

#include "records/RecordSide.h"

// A record window's side with no window: an entry or a Delete is driven through what a test
// overrides, and the record shown, which is no concern of theirs, gives plain answers (it is
// the record of shownId(), always there, with nothing beside it).
class EntryAlone : public RecordSide
{
public:
    bool isEntering() const override { return false; }
    std::optional<QVariant> shownKey() const override { return shownId(); }
    Result<Follower::State> rereadRecord(const QVariant &) override { return Follower::State::Shown; }
    Outcome readRelated() override { return {}; }
    void applyState() override {}
    void listsChanged(const CatalogChanges &) override {}
    void refreshRelated(const CatalogChanges &) override {}
    void tellUnreadable(const DbError &) const override {}
    void dataMoved() override {}
    std::optional<QString> recordsFile() const override { return std::nullopt; }
    QVariant notesKey() const override { return {}; }
    QString notesOwnerName() const override { return {}; }
};
