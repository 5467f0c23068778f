/*
 * Copies each listed license text from the game's resources into the persistent data folder as a
 * .txt file, leaving files already there untouched.
 */
#include "app/persistent/file_io_licenses.h"

#include <filesystem>

#include "app/persistent/file_io.h"
#include "app/startup/game_runtime_setup.h"

namespace QORCore::QORIO {

std::vector<std::string>& FileIO_Licenses::LICENSE_FILES() {
    static std::vector<std::string> names = {"99sounds_license", "Comfortaa_license", "lzf_cs_gpl_license",
                                             "noiseforfun_license"};
    return names;
}

void FileIO_Licenses::initLicenses() {
    for (const std::string& name : LICENSE_FILES()) checkAndCreateLicenseFile(name);
    // With the list emptied, a second call in the same run does nothing until ResetForTests
    // refills it.
    LICENSE_FILES().clear();
}

void FileIO_Licenses::checkAndCreateLicenseFile(const std::string& name) {
    const std::string relative = name + ".txt";
    std::error_code error;
    // If the check itself fails, the file counts as absent and the copy goes ahead.
    if (std::filesystem::exists(FileIO::persistentRootPath() + relative, error)) return;
    const auto text =
        FileIO::ReadText_Resources(QORPersistent::GameRuntimeSetup::currentGameName() + "/Licenses/" + name);
    if (!text || text->empty()) return;
    // 7-bit ASCII, as the texts are shown by plain viewers.
    std::string ascii = *text;
    for (char& c : ascii) {
        if (static_cast<unsigned char>(c) > 127) c = '?';
    }
    FileIO::WritePersistent(relative, reinterpret_cast<const std::uint8_t*>(ascii.data()), ascii.size());
}

void FileIO_Licenses::ResetForTests() {
    LICENSE_FILES() = {"99sounds_license", "Comfortaa_license", "lzf_cs_gpl_license", "noiseforfun_license"};
}

}  // namespace QORCore::QORIO
