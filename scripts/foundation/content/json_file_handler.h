#pragma once

#include "engine/storage/data_folder.h"
#include "engine/storage/save_form.h"

#include <fstream>
#include <iterator>

// Plain text files, and values as JSON in the data folder. Every failure is thrown to the caller. It belongs to no area
// of the game and stands outside its namespace, at the root.
class JSONFileHandler {
public:
    static std::filesystem::path GetPath(std::string_view filename) { return engine::DataFolder::PathOf(filename); }

    static void WriteFile(const std::filesystem::path& path, std::string_view content)
    {
        std::ofstream file(path, std::ios::binary);
        file.exceptions(std::ios::failbit | std::ios::badbit);
        file << content << std::flush;
    }

    // Empty when there is no such file.
    static std::string ReadFile(const std::filesystem::path& path)
    {
        if (!std::filesystem::exists(path))
            return "";
        std::ifstream file(path, std::ios::binary);
        file.exceptions(std::ios::failbit | std::ios::badbit);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    template <class T>
    static void SaveToJSON(const T& toSave, std::string_view filename)
    {
        const std::string text = engine::WriteSaveForm(engine::TypeOfValue<T>, &toSave);
        WriteFile(GetPath(filename), text.substr(engine::ByteOrderMark.size()));
    }

    template <class T>
    static T ReadListFromJSON(std::string_view filename)
    {
        T value{};
        if (std::string text = ReadFile(GetPath(filename)); !text.empty())
            engine::ReadSaveForm(std::move(text), engine::TypeOfValue<T>, &value);
        return value;
    }
};
