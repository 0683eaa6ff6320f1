#pragma once

#include "platform/fields/ChartGroup.h"
#include "platform/forms/Asked.h"
#include "platform/forms/ListBox.h"
#include "records/RecordWindow.h"
#include "stores/Tables.h"

#include <QList>
#include <QPushButton>
#include <QStringList>

#include <memory>
#include <optional>

class DataControl;
class QLabel;
class QLineEdit;
class TypeAheadCombo;

// The album window, as Data Entry > Albums opens it: on the album it showed last, or the
// first.
struct AlbumEntryRequest
{
    static constexpr const char *kWindow = "frmAlbumEntry";
};

// The album data-entry window: one album at a time, with its fields bound to the Albums
// table, browsing, adding, editing, saving and deleting, and the doors to the album's
// tracks, musicians, notes and attached media.
class frmAlbumEntry : public RecordWindow, public Serves<AlbumEntryRequest>
{
    Q_OBJECT

public:
    static constexpr const char *kName = AlbumEntryRequest::kWindow;
    frmAlbumEntry();
    ~frmAlbumEntry() override;

    void serve(const AlbumEntryRequest &) override {}

    DataControl *Data1 = nullptr;

    QLabel *lblID = nullptr;
    QLineEdit *txtCategory = nullptr;
    TypeAheadCombo *cboCats = nullptr;
    QLineEdit *txtMedium = nullptr;
    TypeAheadCombo *cboMedium = nullptr;
    QLineEdit *txtTitle = nullptr;
    QLineEdit *txtArtist = nullptr;
    TypeAheadCombo *cboArtist = nullptr;
    QLineEdit *txtCatalog = nullptr;
    QLineEdit *txtLabel = nullptr;
    QLineEdit *txtPurchaseDate = nullptr;
    QLineEdit *txtReleaseYear = nullptr;
    QLineEdit *txtChart = nullptr;
    QLabel *lblChartDate = nullptr;
    QLineEdit *txtChartDate = nullptr;
    QLabel *lblChartWeek = nullptr;
    QLineEdit *txtChartWeek = nullptr;
    QLabel *lblChartYear = nullptr;
    QLineEdit *txtChartYear = nullptr;
    QLineEdit *txtCountry = nullptr;
    QLineEdit *txtLocation = nullptr;
    QLineEdit *txtCondition = nullptr;
    QLineEdit *txtRating = nullptr;
    QLineEdit *txtPurchasePrice = nullptr;
    QLineEdit *txtReplacementCost = nullptr;
    QLineEdit *txtProducer = nullptr;
    QLineEdit *txtEngineer = nullptr;
    ListBox *lstNotes = nullptr;
    QList<QLabel *> Label;

    QPushButton *cmdAdd = nullptr;
    QPushButton *cmdEdit = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdConfirm = nullptr;
    QPushButton *cmdCancel = nullptr;
    QPushButton *cmdFind = nullptr;
    QPushButton *cmdSoundex = nullptr;
    QPushButton *cmdNotes = nullptr;
    QPushButton *cmdTracks = nullptr;
    QPushButton *cmdSample = nullptr;
    QPushButton *cmdClose = nullptr;
    QPushButton *cmdFirst = nullptr;
    QPushButton *cmdPrevious = nullptr;
    QPushButton *cmdNext = nullptr;
    QPushButton *cmdLast = nullptr;
    QPushButton *cmdVideo = nullptr;
    QPushButton *cmdMusicians = nullptr;
    QPushButton *cmdPhoto = nullptr;
    QPushButton *cmdWeek = nullptr;

    bool showsChartWeek() const;

protected:
    void Form_Load() override;
    void Form_Activate() override;

    Result<bool> startEntry(Mode mode) override;
    Result<bool> checkEntry() override;
    Result<Stored> store(const ColumnValues &typed) override;
    // Once Save is refused, the artist as stored now, and said where the user chose another
    // over an artist another program changed too.
    Result<QList<FieldClash>> showRefusedBeside() override;

    void stateApplied() override;

private:
    void makeButtons();
    // The artist's current name, through the album's link; an album whose artist is gone
    // shows its own copy of the name, and none is shown without an album.
    Result<QString> readArtist() const;
    void showArtist(const QString &name);
    // The artist the album shown is linked to (none: no album, or no link).
    std::optional<qint64> shownArtistId() const;
    // During an entry, another artist than the one shown was chosen.
    bool choseAnotherArtist() const;
    QString deleteQuestion(const AskedRecord &) const;
    Removed removeAlbum(const AskedRecord &asked);
    void setChartDisplay(bool week);
    void cmdTracks_Click();

    std::unique_ptr<ChartGroup> m_chart;
    // The artist Save's check found for the name chosen, for the store that follows it.
    QVariant m_artistId;
    // The artist's name, following the artist's row: read after the album in every state.
    Showing m_artist{*this, [this] { return readArtist(); }, [this](const QString &name) { showArtist(name); },
                     beside(Showing::Row{Table::Artists, [this] { return shownArtistId(); }})};
};
