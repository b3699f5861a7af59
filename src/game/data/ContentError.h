// A problem in an authored content file, told in one line that names the file, the entry and the
// field, e.g.
//   content/items.json: mItemDetails[13], field mPayment: expected 3 entries, found 2
// The loader throws it; the validator collects them.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Utf8Repair.h"

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string entry, std::string field, std::string problem)
        : std::runtime_error(Compose(file, entry, field, problem)),
          mFile(std::move(file)),
          mEntry(std::move(entry)),
          mField(std::move(field)),
          mProblem(std::move(problem)) {}

    const std::string& File() const { return mFile; }
    const std::string& Entry() const { return mEntry; }
    const std::string& Field() const { return mField; }
    const std::string& Problem() const { return mProblem; }

private:
    // Each part is cut to a few hundred bytes: a field name or value quoted from a damaged file can be
    // megabytes long, and the line must stay one line a person can read.
    static std::string Compose(const std::string& file, const std::string& entry, const std::string& field,
                               const std::string& problem) {
        std::string line = Utf8Repair::Excerpt(file, 400) + ":";
        if (!entry.empty()) line += " " + Utf8Repair::Excerpt(entry, 200);
        if (!field.empty()) line += (entry.empty() ? " field " : ", field ") + Utf8Repair::Excerpt(field, 120);
        return line + ": " + Utf8Repair::Excerpt(problem, 400);
    }

    std::string mFile;
    std::string mEntry;
    std::string mField;
    std::string mProblem;
};
