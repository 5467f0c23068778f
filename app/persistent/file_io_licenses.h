#pragma once
// Copies the attribution texts from the resources ("<game>/Licenses/<name>") into the data
// folder as "<name>.txt", once: a file that exists is left alone, and a second call does nothing.
#include <string>
#include <vector>

namespace QORCore::QORIO {

class FileIO_Licenses {
public:
    static void initLicenses();
    static void checkAndCreateLicenseFile(const std::string& name);
    static void ResetForTests();

private:
    static std::vector<std::string>& LICENSE_FILES();
};

}  // namespace QORCore::QORIO
