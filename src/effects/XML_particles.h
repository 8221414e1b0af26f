// The particle template file: named circle-emitter settings, read at start-up
// and rewritten by the editor.
#pragma once

#include <map>
#include <string>

#include "data/XMLfile.h"
#include "effects/SubEmitterCircle.h"

namespace TovaskEngine {

class Emitter;

class XML_particles : public XMLfile {
public:
    // With `read` the file is loaded now; otherwise the document starts empty
    // and is written when the object goes away (or by Save).
    XML_particles(const std::string& path, bool read) : XMLfile(path, read) {}

    // Reads every E_CIRCLE of the root element into `templates`, keyed by its
    // NAME. A name met again reads into the same template, so later values win
    // field by field; other elements are skipped. An E_CIRCLE without NAME or
    // SUB_PROPERTIES is reported on the console and skipped. Returns how many
    // elements were read.
    int ReadTemplates(std::map<std::string, SubEmitterCircle>& templates);
    // Replaces the document with an EMITTER_PROPERTIES root holding every
    // template in name order, each after a comment naming it.
    void WriteTemplates(const std::map<std::string, SubEmitterCircle>& templates);

    // Writes the settings of `emitter` as the children of `element`, in file order.
    static void WriteEmitter(tinyxml2::XMLElement& element, const Emitter& emitter);
    // Reads the children of `element` into `emitter` (the missing-element
    // rules are those of the template file).
    static void ReadCircle(const tinyxml2::XMLElement& element, SubEmitterCircle& emitter);
};

}  // namespace TovaskEngine
