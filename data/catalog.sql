-- The catalogue file: fifteen tables. Text compares without regard to case, as the
-- collector expects ("abba" finds "ABBA"); dates are ISO text so SQL sorts them right.
-- Counters never reuse a deleted row's number (AUTOINCREMENT), so an ID kept by a
-- window can never come to name another record.

CREATE TABLE Albums (
    ID              INTEGER PRIMARY KEY AUTOINCREMENT,
    Title           TEXT COLLATE NOCASE,
    Artist          TEXT COLLATE NOCASE,
    ArtistID        INTEGER,
    Category        TEXT COLLATE NOCASE,
    Medium          TEXT COLLATE NOCASE,
    CatalogNumber   TEXT COLLATE NOCASE,
    Label           TEXT COLLATE NOCASE,
    PurchaseDate    TEXT,
    PurchasePrice   NUMERIC,
    ReplacementCost NUMERIC,
    YearReleased    NUMERIC,
    CountryReleased TEXT COLLATE NOCASE,
    Location        TEXT COLLATE NOCASE,
    Condition       TEXT COLLATE NOCASE,
    Rating          TEXT COLLATE NOCASE,
    Producer        TEXT COLLATE NOCASE,
    Engineer        TEXT COLLATE NOCASE,
    Chart           NUMERIC,
    ChartDate       TEXT,
    ChartWeek       NUMERIC,
    ChartYear       TEXT,
    Soundex         TEXT COLLATE NOCASE,
    Loan            INTEGER NOT NULL DEFAULT 0,
    Photo           TEXT,
    Sound           TEXT,
    Video           TEXT
);

CREATE TABLE Tracks (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    Album       INTEGER,
    AlbumTitle  TEXT COLLATE NOCASE,
    Title       TEXT COLLATE NOCASE,
    Artist      TEXT COLLATE NOCASE,
    RecordedAs  TEXT COLLATE NOCASE,
    Position    NUMERIC,
    Side        TEXT COLLATE NOCASE,
    Minutes     NUMERIC,
    Seconds     NUMERIC,
    MusicBy     TEXT COLLATE NOCASE,
    LyricsBy    TEXT COLLATE NOCASE,
    Chart       NUMERIC,
    ChartDate   TEXT,
    ChartWeek   NUMERIC,
    ChartYear   TEXT,
    Soundex     TEXT COLLATE NOCASE,
    Sound       TEXT,
    Video       TEXT
);

CREATE TABLE Artists (
    ID              INTEGER PRIMARY KEY AUTOINCREMENT,
    Artist          TEXT COLLATE NOCASE,
    AKA             TEXT COLLATE NOCASE,
    PrimaryRole     TEXT COLLATE NOCASE,
    PrimaryCategory TEXT COLLATE NOCASE,
    Definition      TEXT COLLATE NOCASE,
    Soundex         TEXT COLLATE NOCASE,
    Photo           TEXT
);

CREATE TABLE Categories (
    Category TEXT COLLATE NOCASE
);

CREATE TABLE Medium (
    Medium TEXT COLLATE NOCASE,
    Code   TEXT COLLATE NOCASE
);

CREATE TABLE Loans (
    Album        INTEGER,
    Borrower     TEXT COLLATE NOCASE,
    LoanDate     TEXT,
    ExpectedBack TEXT
);

CREATE TABLE AlbumNotes (
    AlbumID    INTEGER,
    Title      TEXT COLLATE NOCASE,
    Note       TEXT,
    DateAdded  TEXT,
    LastUpdate TEXT
);

CREATE TABLE ArtistNotes (
    ArtistID   INTEGER,
    Title      TEXT COLLATE NOCASE,
    Note       TEXT,
    DateAdded  TEXT,
    LastUpdate TEXT
);

CREATE TABLE LoanNotes (
    LoanID     INTEGER,
    Title      TEXT COLLATE NOCASE,
    Note       TEXT,
    DateAdded  TEXT,
    LastUpdate TEXT
);

CREATE TABLE AlbumMusicians (
    AlbumID    INTEGER,
    Name       TEXT COLLATE NOCASE,
    Instrument TEXT COLLATE NOCASE,
    Soundex    TEXT COLLATE NOCASE
);

CREATE TABLE TrackMusicians (
    TrackID    INTEGER,
    Name       TEXT COLLATE NOCASE,
    Instrument TEXT COLLATE NOCASE,
    Soundex    TEXT COLLATE NOCASE
);

CREATE TABLE Lyrics (
    Track  INTEGER,
    Lyrics TEXT
);

CREATE TABLE RateIncrease (
    Date     TEXT,
    Rate     TEXT,
    Increase INTEGER
);

CREATE TABLE Reports (
    ID          TEXT,
    Name        TEXT COLLATE NOCASE,
    Description TEXT COLLATE NOCASE,
    filename    TEXT
);

CREATE TABLE wtblMusicians (
    Track  TEXT COLLATE NOCASE,
    Album  TEXT COLLATE NOCASE,
    Medium TEXT COLLATE NOCASE,
    Artist TEXT COLLATE NOCASE
);

-- The one uniqueness the engine keeps: a second artist of the same name is refused.
CREATE UNIQUE INDEX ArtistsByName ON Artists (Artist);

-- Lookups the program makes by code: sound-alike searches, an album's tracks, the
-- owners of notes, musicians and lyrics, an album's loan, an artist's albums.
CREATE INDEX AlbumsBySoundex ON Albums (Soundex);
CREATE INDEX AlbumsByArtistID ON Albums (ArtistID);
CREATE INDEX TracksByAlbum ON Tracks (Album);
CREATE INDEX TracksBySoundex ON Tracks (Soundex);
CREATE INDEX ArtistsBySoundex ON Artists (Soundex);
CREATE INDEX AlbumNotesByAlbum ON AlbumNotes (AlbumID);
CREATE INDEX ArtistNotesByArtist ON ArtistNotes (ArtistID);
CREATE INDEX LoanNotesByLoan ON LoanNotes (LoanID);
CREATE INDEX AlbumMusiciansByAlbum ON AlbumMusicians (AlbumID);
CREATE INDEX AlbumMusiciansBySoundex ON AlbumMusicians (Soundex);
CREATE INDEX TrackMusiciansByTrack ON TrackMusicians (TrackID);
CREATE INDEX TrackMusiciansBySoundex ON TrackMusicians (Soundex);
CREATE INDEX LyricsByTrack ON Lyrics (Track);
CREATE INDEX LoansByAlbum ON Loans (Album);

-- The outline views and searches by title, by a track's artist (in the custom grid's
-- order) and by musician.
CREATE INDEX AlbumsByTitle ON Albums (Title);
CREATE INDEX TracksByTitle ON Tracks (Title);
CREATE INDEX TracksByArtist ON Tracks (Artist, AlbumTitle, Title);
CREATE INDEX TrackMusiciansByName ON TrackMusicians (Name);
