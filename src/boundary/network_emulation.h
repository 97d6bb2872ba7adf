// Network-emulation settings: the client's record and the wire's, and the YAML document that holds them.
//
//   KqeNetBandwidthControlData:
//     option_number: 0
//     ...
//     send:
//       drop_rate: 0
//       ...
//     recv:
//       ...
//     pid: 0
//
// The document holds one key at the top, whose map has the eight keys of the whole record in record order, "send" and
// "recv" each with the fourteen keys of a direction. Every value is an integer in base 10.
#pragma once

#include <string>

#include "idl/network_emulation.h"
#include "link/wire/network_records.h"

namespace qv {

// Field by field, in both directions: the two layouts are the same.
NetBandwidthControlParam ToRecord(const BandwidthControlParam& settings);
BandwidthControlParam FromRecord(const NetBandwidthControlParam& record);

// The document of the record, in UTF-8, in block style. False, with `text` untouched, when it cannot be written.
bool WriteBandwidthControlYaml(std::string& text, const NetBandwidthControlParam& record);

// Reads the document from a file on the host, which others may go on reading and writing meanwhile. The reader takes
// any YAML of the same structure: flow style, any key order, comments and further keys, which it ignores. A key that is
// missing, a value that does not fit its field, a document that does not parse and a file that cannot be read give
// false and leave `out` untouched, with a description in `errorText` that ends in " line:L column:C", counted from 1,
// or "line:0 column:0" where the problem has no place in the text. Throws nothing.
bool LoadBandwidthControlParamFromFile(const std::wstring& path, BandwidthControlParam& out, std::wstring& errorText);

// The same, for a COM method: throws com::Error with HXAPI_COMMS_ERR_VALIDATION_FAILED and the description.
BandwidthControlParam ReadBandwidthControlFile(const std::wstring& path);

}  // namespace qv
