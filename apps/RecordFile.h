#pragma once
#include <string>
#include <vector>

// Where `--json` puts the match record, written so that a failed run loses
// nothing: the path is checked before the match, the record goes to a
// temporary file in the same folder, and only a whole record replaces the
// path. The temporary file is removed if the record never comes.
class RecordFile {
public:
    explicit RecordFile(std::string path);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // Before the match: the path is not empty, names none of the match's
    // inputs, is a regular file if it exists, and its folder takes a new
    // file. False with one line in `error` otherwise; nothing is changed.
    bool prepare(const std::vector<std::string>& inputs, std::string& error);
    // After the match: writes the text and puts it in place of the path.
    bool commit(const std::string& text, std::string& error);

private:
    std::string cannotWrite(int errorNumber) const;

    std::string path;
    std::string temporary;
    int descriptor = -1;
};
