// The run time itself looks windows up by name.
Form *Forms::get(const QString &name) { return m_windows.get(name); }
Form *open(const QString &name) { return Forms::runtime().get(name); }
