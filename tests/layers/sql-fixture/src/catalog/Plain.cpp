// Returns the fixed caption text of the catalogue chooser.
QString caption() { return QStringLiteral("Select a Catalog"); }
