#pragma once

#include <string>

#include <picojson.h>

namespace engine {

/// The few values the game keeps on the device between runs: the login key, the sound switch, tutorial flags.
///
/// The store is one flat JSON object in a file of the owner's alone. A key that was never set is absent, which is
/// not the same as false: `has` tells them apart, and each getter gives its fallback for an absent key or one that
/// holds another type. Setters change memory only; `flush` writes the file. Game thread only.
class Settings {
public:
    static Settings* getInstance();

    /// Reads the store from `path`. A file that cannot be read or is no JSON object is renamed aside to
    /// `path` + ".broken-" + the time, never written over, and the store starts empty. Before the first call
    /// the store lives in memory only.
    void open(const std::string& path);
    const std::string& getPath() const { return m_path; }

    bool has(const std::string& key) const;
    bool getBool(const std::string& key, bool fallback = false) const;
    /// A fraction is cut toward zero, and a number beyond an int's range gives the nearest int.
    int getInt(const std::string& key, int fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);

    /// Writes the store and returns once it is safely on the disk; the file is replaced whole, so a crash leaves
    /// the old store or the new one. False when it could not be written: the values stay in memory for the next try.
    bool flush();

private:
    void set(const std::string& key, picojson::value value);

    picojson::object m_values;
    std::string m_path;
    bool m_changed = false;
    // A file that could not be set aside is never replaced.
    bool m_blocked = false;
};

}  // namespace engine
