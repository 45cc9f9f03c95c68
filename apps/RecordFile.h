#pragma once
#include <string>
#include <vector>

// Where `--json` puts the match record and `--trace` the trace, written so
// that a failed run loses nothing: the path is checked before the match, the
// text goes to a temporary file in the same folder, and only a whole file
// replaces the path. The temporary file is removed if the file never comes
// whole (on a crash of the program too).
class RecordFile {
public:
    // `option` names the file in messages: "--json", "--trace".
    explicit RecordFile(std::string path, std::string option = "--json");
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Before the match: the path is not empty, names none of the match's
    // inputs, is a regular file if it exists, and its folder takes a new
    // file. False with one line in `error` otherwise; nothing is changed.
    bool prepare(const std::vector<std::string>& inputs, std::string& error);
    // Adds text to the temporary file.
    bool append(const std::string& text, std::string& error);
    // Puts what was appended in place of the path.
    bool commit(std::string& error);
    // Writes the whole text and puts it in place of the path.
    bool commit(const std::string& text, std::string& error) { return append(text, error) && commit(error); }

    const std::string& target() const { return path; }
    // Whether two paths name one file, whether it exists yet or not.
    static bool samePlace(const std::string& a, const std::string& b);

private:
    std::string cannotWrite(int errorNumber) const;
    void dropTemporary();

    std::string path;
    std::string option;
    std::string temporary;
    int descriptor = -1;
};
