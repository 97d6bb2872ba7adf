/*
 * Turns a result code into an English message. The macros write each entry of the table as a case
 * label with its return, joining prefix, text and code name into one wide literal at compile time,
 * so a lookup allocates nothing. FindErrorMessage searches the table and gives a null pointer for
 * a code without a text; GetErrorDescription calls it and gives an owned string or an empty
 * optional instead. Neither keeps any state, so calls may run on several threads at once and in
 * any order.
 */
#include "link/error_catalogue.h"

// The shapes that a message can have.
#define MESSAGE(code, text) \
  case code:                \
    return L"" text
// The text has to be a string literal, because the prefix is joined to it by placing literals side
// by side; a variable would not compile. The empty wide literal in MESSAGE makes the whole result
// wide, so entries are written without an L of their own. HXAPI_COMMS_ERR_BUSY, for example,
// returns "Target error - The target is busy; try again later."
#define TARGET_ERROR(code, text) MESSAGE(code, "Target error - " text)
// Chosen entry by entry, not by the name of the code: HXAPI_COMMS_ERR_EMPTY_TARGET_LIST has this
// prefix, while HXAPI_ERR_SERVER_BUSY is a plain MESSAGE. Moving an entry from one macro to
// another changes the text that callers receive.
#define SERVER_ERROR(code, text) MESSAGE(code, "Server error - " text)
// Serves the HXAPI_SYSTEM_ERRNO_ codes. The prefix tells their texts from similar ones for the
// target: a missing file is "System error - No such file or directory." here and "Target error -
// The file or directory does not exist." for HXAPI_ERR_FS_ENOENT.
#define SYSTEM_ERROR(code, text) MESSAGE(code, "System error - " text)
// The # operator takes the name exactly as it is spelled in the entry, so renaming an enumerator
// also changes the message. HXAPI_COMMS_ERR_TIMEOUT_DEBUG gives "Target failed to reply -
// HXAPI_COMMS_ERR_TIMEOUT_DEBUG."
#define NO_REPLY(code) MESSAGE(code, "Target failed to reply - " #code ".")
// For codes that have no sentence of their own: the reader gets the enumerator's name and a full
// stop, as in "HXAPI_NO_TARGET." The name is thus part of the visible text, and renaming the code
// alters it.
#define OWN_NAME(code) MESSAGE(code, #code ".")

namespace qv {

// In value order; a value with two names is listed under its FSD name. There is no default label, so that the compiler
// refuses a code without a message. Callers expand environment references in a message: keep percent signs out.
const wchar_t* FindErrorMessage(HRESULT code) noexcept {
  // The cast gives the switch the enumeration's type, which is what lets a compiler compare the
  // labels with the full list of enumerators; a switch on the plain HRESULT could not be checked
  // that way. A code that matches no label drops out at the bottom.
  switch (static_cast<eErrorCode>(code)) {
    // Success has a text as well, so a non-null result does not mean that the code stands for a
    // failure. Callers have to test the code itself.
    MESSAGE(HXAPI_SUCCESS, "Success.");
    // A marker for the lower end of the range, yet it returns a text like an ordinary code. Its
    // counterpart HXAPI_ERROR_LAST, at the end of the switch, returns none.
    MESSAGE(HXAPI_ERROR_FIRST, "Defines the minimum error code value.");
    MESSAGE(HXAPI_UNKNOWN, "Unknown error.");
    // Written out with MESSAGE, so the text is the bare name without the full stop that OWN_NAME
    // would add. Changing the macro would change the returned string.
    MESSAGE(HXAPI_NOT_CONNECTED, "HXAPI_NOT_CONNECTED");
    OWN_NAME(HXAPI_NO_TARGET);
    OWN_NAME(HXAPI_SEND_ERROR);
    OWN_NAME(HXAPI_WRITE_ERROR);
    OWN_NAME(HXAPI_WAIT_ERROR);
    OWN_NAME(HXAPI_SERVER_CONNECTION_ERROR);
    // This text is about a server process that could not be run.
    // HXAPI_SERVER_INITIALIZATION_CHECK_FAILED, much further down, is about one that could not be
    // found, so the two send the user to different causes.
    MESSAGE(HXAPI_SERVER_INITIALIZATION_FAILURE, "HX API was unable to run the zorvan-hx.exe server process.");
    OWN_NAME(HXAPI_TIMEOUT);
    OWN_NAME(HXAPI_FAILED_TO_CONNECT);
    MESSAGE(HXAPI_INVALID_RESPONSE_TYPE, "The response returned to the API does not correspond to the request.");
    // Not to be confused with HXAPI_COMMS_ERR_ALREADY_REGISTERED below, whose text is about a
    // protocol and carries the target prefix. This one returns just its name.
    OWN_NAME(HXAPI_ALREADY_REGISTERED);
    OWN_NAME(HXAPI_SERVER_EXCEPTION);
    OWN_NAME(HXAPI_SERVER_NOT_IMPLEMENTED);
    OWN_NAME(HXAPI_SERVER_INVALID_TARGET);
    OWN_NAME(HXAPI_SERVER_INVALID_RESPONSE);
    OWN_NAME(HXAPI_SERVER_INVALID_REQUEST);
    OWN_NAME(HXAPI_SERVER_INVALID_ARG);
    OWN_NAME(HXAPI_SERVER_TOO_MANY_TARGETS);
    OWN_NAME(HXAPI_SERVER_READ_FAILED);
    OWN_NAME(HXAPI_SERVER_WRITE_FAILED);
    // The neighbouring HXAPI_SERVER_ codes return their names, while this one has a sentence. A
    // caller therefore cannot expect the name of the code to appear in the text.
    MESSAGE(HXAPI_SERVER_OPEN_FAILED, "The server could not open the file.");
    OWN_NAME(HXAPI_SERVER_NOT_CONNECTED);
    OWN_NAME(HXAPI_SERVER_INVALID_PATH);
    // This code belongs to the HXAPI_COMMS_ERR_ names but has no "Target error - " in front,
    // unlike the entries that follow it. Its text is "HXAPI_COMMS_ERR_UNKNOWN." and nothing more.
    OWN_NAME(HXAPI_COMMS_ERR_UNKNOWN);
    // From here on the prefix is part of the returned text. A caller that puts its own "Target
    // error" in front would show it twice.
    TARGET_ERROR(HXAPI_COMMS_ERR_RESOURCE_SHORTAGE, "Insufficient resources.");
    TARGET_ERROR(HXAPI_COMMS_ERR_NO_ENTRY, "The requested entry does not exist.");
    TARGET_ERROR(HXAPI_COMMS_ERR_DUPLICATE_ENTRY, "The entry already exists.");
    TARGET_ERROR(HXAPI_COMMS_ERR_BUSY, "The target is busy; try again later.");
    TARGET_ERROR(HXAPI_COMMS_ERR_DENIED_BY_POLICY, "The target's policy does not allow this request.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_PARAMETER_VALUE, "A parameter has an invalid value.");
    // One of several codes for a missing command. HXAPI_SERVER_NOT_IMPLEMENTED is the server's
    // counterpart and returns its name, and HXAPI_COMMS_ERR_NOT_IMPLEMENTED_TARGET_TOO_OLD adds
    // the advice to update the target.
    TARGET_ERROR(HXAPI_COMMS_ERR_NOT_IMPLEMENTED, "The target does not implement this command.");
    // Packet and message limits are kept apart: this entry is about a single packet,
    // HXAPI_COMMS_ERR_MSG_TOO_BIG about a whole message. HXAPI_PACKET_TOO_BIG is a third code, for
    // a packet that is too large to send, and has no target prefix.
    TARGET_ERROR(HXAPI_COMMS_ERR_EXCEED_MAX_PACKET_SIZE, "A packet exceeds the maximum packet size.");
    TARGET_ERROR(HXAPI_COMMS_ERR_FRAGMENT_ORDER, "The fragments of a message arrived out of order.");
    TARGET_ERROR(HXAPI_COMMS_ERR_FRAGMENT_EARLY_TERMINATION, "A fragmented message ended before its last fragment.");
    TARGET_ERROR(HXAPI_COMMS_ERR_FRAGMENT_NOT_SUPPORTED, "Fragmented messages are not supported.");
    // A time-out that stands outside the group between HXAPI_COMMS_ERR_TIMEOUT_FIRST and
    // HXAPI_COMMS_ERR_TIMEOUT_LAST near the end of the table. It concerns a message that had begun
    // to arrive, not a missing reply.
    TARGET_ERROR(HXAPI_COMMS_ERR_FRAGMENT_TIMEOUT, "The next fragment of a message did not arrive in time.");
    TARGET_ERROR(HXAPI_COMMS_ERR_MSG_TOO_BIG, "The message is too large.");
    TARGET_ERROR(HXAPI_COMMS_ERR_PAYLOAD_TOO_SMALL, "The message payload is too small.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_HEADER, "The message header is invalid.");
    // Three entries describe a missing file: this one, HXAPI_ERR_FS_ENOENT, which covers
    // directories too, and HXAPI_SYSTEM_ERRNO_ENOENT with the system prefix. Edit them separately,
    // since each code keeps its own text.
    TARGET_ERROR(HXAPI_COMMS_ERR_FILE_DOES_NOT_EXIST, "The file does not exist.");
    TARGET_ERROR(HXAPI_COMMS_ERR_PATH_TOO_LONG, "The path is too long.");
    TARGET_ERROR(HXAPI_COMMS_ERR_ALREADY_CONNECTED, "The target is already connected.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_PROTOCOL, "The protocol number is invalid.");
    TARGET_ERROR(HXAPI_COMMS_ERR_NOT_REGISTERED, "The protocol is not registered.");
    TARGET_ERROR(HXAPI_COMMS_ERR_ALREADY_REGISTERED, "The protocol is already registered.");
    TARGET_ERROR(HXAPI_COMMS_ERR_TOOL_IN_USE, "The kit is already in use.");
    TARGET_ERROR(HXAPI_COMMS_ERR_UNSELECTED_TARGET_NUMBER, "No target number has been selected.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_PID, "There is no process with this id.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_TID, "There is no thread with this id.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_REG_INDEX, "The register index is invalid.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_ADDRESS, "The memory address is invalid.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_ALIGNMENT, "The address or size is not correctly aligned.");
    // Software breakpoints have their own pair of codes, one for a bad id and one for an exhausted
    // supply. The matching pair for hardware breakpoints, HXAPI_COMMS_ERR_INVALID_HWBRKPT_ID and
    // HXAPI_COMMS_ERR_NO_FREE_HWBRKPT, stands further down, so a change of wording has to be made
    // in both places.
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_SWBRKPT_ID, "There is no software breakpoint with this id.");
    TARGET_ERROR(HXAPI_COMMS_ERR_NO_FREE_SWBRKPT, "All software breakpoints are in use; remove one first.");
    // The text may stand on a line of its own because white space between macro arguments is
    // dropped; the indentation does not reach the message. Commas inside the quotes do not split
    // the arguments either.
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_PROCESS_STATUS,
                 "The current state of the process does not allow this operation.");
    TARGET_ERROR(HXAPI_COMMS_ERR_NOT_ATTACHED, "The debugger is not attached to the process.");
    TARGET_ERROR(HXAPI_COMMS_ERR_ALREADY_ATTACHED, "A debugger is already attached to the process.");
    TARGET_ERROR(HXAPI_COMMS_ERR_NOT_DEBUGGABLE, "The process cannot be debugged.");
    TARGET_ERROR(HXAPI_COMMS_ERR_NOT_AUTHORIZED, "The operation is not authorized.");
    TARGET_ERROR(HXAPI_COMMS_ERR_PROCESS_IS_SUSPENDED_ALREADY, "The process is already suspended.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_THREAD_STATUS,
                 "The current state of the thread does not allow this operation.");
    TARGET_ERROR(HXAPI_COMMS_ERR_SDK_VERSION, "The SDK version is not compatible with the target's system software.");
    TARGET_ERROR(HXAPI_COMMS_ERR_NOT_STOPPED, "DLX is not stopped.");
    OWN_NAME(HXAPI_COMMS_ERR_ERROR);
    // The prefix stops here although the names still begin with HXAPI_COMMS_ERR_. The sentence
    // already names the target, and the entry uses MESSAGE, so the user sees it without "Target
    // error - " in front.
    MESSAGE(HXAPI_COMMS_ERR_TARGET_NOT_ON_LAST_KNOWN_HOST,
            "The target is no longer at its last known address; check its host name.");
    // The other end is named here: another host holds the target. HXAPI_COMMS_ERR_TOOL_IN_USE
    // above says just that the kit is in use, and HXAPI_COMMS_ERR_BUSY suggests a new attempt
    // later.
    MESSAGE(HXAPI_COMMS_ERR_TARGET_IN_USE, "The target is in use by another host.");
    // Differs from HXAPI_SERVER_INVALID_ARG in the returned text by the name alone, since both use
    // OWN_NAME. HXAPI_COMMS_ERR_INVALID_PARAMETER_VALUE is the related code that has a sentence.
    OWN_NAME(HXAPI_COMMS_ERR_INVALID_ARG);
    OWN_NAME(HXAPI_COMMS_ERR_INTERRUPT);
    OWN_NAME(HXAPI_COMMS_ERR_NO_CONNECT);
    OWN_NAME(HXAPI_COMMS_ERR_DECODE);
    OWN_NAME(HXAPI_COMMS_ERR_SHUTTINGDOWN);
    MESSAGE(HXAPI_INVALID_PATH, "The path is invalid.");
    OWN_NAME(HXAPI_PREMATURE_END_OF_FILE);
    OWN_NAME(HXAPI_INVALID_FWB);
    MESSAGE(HXAPI_FWB_SEGMENT_NOT_FOUND, "The relevant section of the FWB was not found.");
    MESSAGE(HXAPI_UPDATER_RETURNED_ERROR, "The updater reported an error.");
    SERVER_ERROR(HXAPI_COMMS_ERR_EMPTY_TARGET_LIST, "Empty target list.");
    // The first of four codes for an unexpected setting. The others, for count, key and value,
    // follow much later as HXAPI_COMMS_ERR_UNEXPECTED_SETTING_COUNT, _KEY and _VALUE. They carry
    // the server prefix although the sentences say that the target returned the setting.
    SERVER_ERROR(HXAPI_COMMS_ERR_UNEXPECTED_SETTING_TYPE, "The target returned a setting of an unexpected type.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALHEAD, "A packet has an invalid header.");
    // Several codes say that there is no connection: HXAPI_NOT_CONNECTED and
    // HXAPI_SERVER_NOT_CONNECTED return their names, and HXAPI_SYSTEM_ERRNO_ENOTCONN has the
    // system prefix. This is the one whose text names the target.
    TARGET_ERROR(HXAPI_COMMS_ERR_NOT_CONNECTED, "The target is not connected.");
    TARGET_ERROR(HXAPI_COMMS_ERR_NOPROTOCOL, "The protocol is not available on the target.");
    TARGET_ERROR(HXAPI_COMMS_ERR_NORESOURCE, "No resources are left to handle the packet.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_UID_SIZE, "The unique id has an invalid size.");
    // About the API and the server process. The mismatch between a client and the API has its own
    // codes, HXAPI_INCOMPATIBLE_CLIENT and the two after it, whose texts also point to
    // CheckCompatibility.
    MESSAGE(HXAPI_SERVER_VERSION_MISMATCH, "API and server versions do not match.");
    OWN_NAME(HXAPI_INVALID_PROTOCOL);
    TARGET_ERROR(HXAPI_COMMS_ERR_STEP_FAILED, "The thread could not be stepped.");
    MESSAGE(HXAPI_SERVER_INVALID_TARGET_TYPE, "The server does not know this target type.");
    OWN_NAME(HXAPI_SERVER_INSUFFICIENT_MEMORY);
    // The general case of an unusable core dump. More exact codes exist for a dump that lacks the
    // requested data, one in an old format and one from a newer version:
    // HXAPI_ERR_DATA_NOT_IN_COREDUMP, HXAPI_INVALID_LEGACY_CORE_DUMP and
    // HXAPI_INVALID_FUTURE_CORE_DUMP.
    MESSAGE(HXAPI_INVALID_CORE_DUMP, "The file is not a valid core dump.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_MODULE_ID, "There is no module with this id.");
    MESSAGE(HXAPI_TARGET_IS_NOT_ON, "The target is not powered on.");
    MESSAGE(HXAPI_SERVER_FSD_INIT_FAILED, "The file-system driver could not be initialized.");
    MESSAGE(HXAPI_ERR_DATA_NOT_IN_COREDUMP, "The core dump does not contain the requested data.");
    MESSAGE(HXAPI_UNKNOWN_IMAGE_FORMAT, "The image format is not recognized.");
    MESSAGE(HXAPI_PACKET_TOO_BIG, "The packet is too large to send.");
    // The HXAPI_ERR_FS_ codes are named after errno values but are distinct from the
    // HXAPI_SYSTEM_ERRNO_ ones. EBUSY, for instance, gives "Target error - The file or device is
    // busy." here and "System error - Device or resource busy." there.
    TARGET_ERROR(HXAPI_ERR_FS_ENOENT, "The file or directory does not exist.");
    TARGET_ERROR(HXAPI_ERR_FS_EIO, "The file system reported an input/output error.");
    TARGET_ERROR(HXAPI_ERR_FS_EBADF, "The file descriptor is invalid.");
    TARGET_ERROR(HXAPI_ERR_FS_ENOMEM, "There is not enough memory for the file operation.");
    TARGET_ERROR(HXAPI_ERR_FS_EACCES, "Access to the file or directory is denied.");
    TARGET_ERROR(HXAPI_ERR_FS_EBUSY, "The file or device is busy.");
    TARGET_ERROR(HXAPI_ERR_FS_EEXIST, "The file or directory already exists.");
    TARGET_ERROR(HXAPI_ERR_FS_EXDEV, "The source and the destination are on different devices.");
    TARGET_ERROR(HXAPI_ERR_FS_ENOTDIR, "The path is not a directory.");
    TARGET_ERROR(HXAPI_ERR_FS_EISDIR, "The path is a directory, not a file.");
    TARGET_ERROR(HXAPI_ERR_FS_EMFILE, "Too many files are open.");
    TARGET_ERROR(HXAPI_ERR_FS_ENOSPC, "There is no space left on the device.");
    TARGET_ERROR(HXAPI_ERR_FS_EROFS, "The file system is read-only.");
    TARGET_ERROR(HXAPI_ERR_FS_ENOTEMPTY, "The directory is not empty.");
    // The fallback of its group, for a failure without a known reason. Other groups have one of
    // the same kind, such as HXAPI_COMMS_ERR_LOAD_UNDEFINED, HXAPI_COMMS_ERR_UPDATE_UNDEFINED and
    // HXAPI_COMMS_ERR_INSTALL_UNDEFINED.
    TARGET_ERROR(HXAPI_ERR_FS_UNDEF, "The file operation failed for an unspecified reason.");
    MESSAGE(HXAPI_ERR_FSD_NOT_RUNNING, "The file-system driver is not running.");
    MESSAGE(HXAPI_ERR_INVALID_TITLE, "The title is invalid.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_QEX, "Invalid QEX file.");
    TARGET_ERROR(HXAPI_COMMS_ERR_NOT_AN_EXECUTABLE, "The file is not an executable.");
    TARGET_ERROR(HXAPI_COMMS_ERR_LOAD_UNDEFINED, "The executable could not be loaded, for an unspecified reason.");
    TARGET_ERROR(HXAPI_COMMS_ERR_TTY_BUFFER_FULL, "The console buffer is full.");
    MESSAGE(HXAPI_INVALID_LEGACY_CORE_DUMP, "The core dump is in an old format that is no longer supported.");
    MESSAGE(HXAPI_INVALID_FUTURE_CORE_DUMP, "Future core dump version, please update HX.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_TRACE_ID, "There is no trace with this id.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_TRACE_STATE, "The current state of the trace does not allow this operation.");
    TARGET_ERROR(HXAPI_COMMS_ERR_TRACE_ERROR, "The trace operation failed.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_POWER_STATE, "The current power state does not allow this operation.");
    MESSAGE(HXAPI_SERVER_SOCKET_ERROR, "A socket operation of the server failed.");
    // The compatibility is unknown in this case. The next two entries are for a known direction:
    // the client wants an older API, or a newer one. Mixing them up would send the user to the
    // wrong update.
    MESSAGE(HXAPI_INCOMPATIBLE_CLIENT, "Client compatibility unknown (see IZVHXAPI.CheckCompatibility).");
    MESSAGE(HXAPI_INCOMPATIBLE_CLIENT_TOO_OLD,
            "The client requires an older version of HX API, (see IZVHXAPI.CheckCompatibility).");
    MESSAGE(HXAPI_INCOMPATIBLE_CLIENT_TOO_NEW,
            "The client requires a newer version of HX API, (see IZVHXAPI.CheckCompatibility).");
    MESSAGE(HXAPI_INVALID_KEY, "The key is invalid.");
    MESSAGE(HXAPI_ERR_TARGET_TOO_OLD, "The target is too old for this version of HX.");
    MESSAGE(HXAPI_SHUTTING_DOWN, "HXAPI is shutting down.");
    TARGET_ERROR(HXAPI_COMMS_ERR_TTY_ALREADY_PENDING, "An earlier console request is still pending.");
    SERVER_ERROR(HXAPI_COMMS_ERR_UNEXPECTED_SETTING_COUNT, "The target returned an unexpected number of settings.");
    SERVER_ERROR(HXAPI_COMMS_ERR_UNEXPECTED_SETTING_KEY, "The target returned a setting with an unexpected key.");
    SERVER_ERROR(HXAPI_COMMS_ERR_UNEXPECTED_SETTING_VALUE, "The target returned a setting with an unexpected value.");
    // An unspecified failure of a debug operation. A debug operation that timed out has other
    // codes, HXAPI_COMMS_ERR_MDBG_TIMEOUT and HXAPI_COMMS_ERR_TIMEOUT_DEBUG.
    TARGET_ERROR(HXAPI_COMMS_ERR_DEBUG_ERROR_UNDEFINED, "The debug operation failed for an unspecified reason.");
    // Virtual and physical memory are reported apart, and both apart from HXAPI_ERR_FS_ENOMEM,
    // which is for a file operation, and HXAPI_SERVER_INSUFFICIENT_MEMORY, which returns its name.
    TARGET_ERROR(HXAPI_COMMS_ERR_NO_VIRTUAL_MEM, "There is not enough virtual memory.");
    TARGET_ERROR(HXAPI_COMMS_ERR_NO_PHYSICAL_MEM, "There is not enough physical memory.");
    TARGET_ERROR(HXAPI_COMMS_ERR_TARGET_STATE, "The current state of the target does not allow this operation.");
    TARGET_ERROR(HXAPI_COMMS_ERR_SETUP_WORKDIR, "The working directory could not be set up; check that it exists.");
    TARGET_ERROR(HXAPI_COMMS_ERR_PROCESS_CREATE, "The process could not be created.");
    TARGET_ERROR(HXAPI_COMMS_ERR_UNEXPECTED_PHASE, "The operation reached an unexpected phase.");
    TARGET_ERROR(HXAPI_COMMS_ERR_UPDATE_UNDEFINED, "The update failed for an unspecified reason.");
    TARGET_ERROR(HXAPI_COMMS_ERR_UPDATE_FWB_NOT_FOUND, "The update file was not found.");
    // Copying an update fails on one of two sides: this code is for reading the source, the next
    // for writing to the target. The install group repeats the split with
    // HXAPI_COMMS_ERR_INSTALL_COPY_SRC and HXAPI_COMMS_ERR_INSTALL_COPY_DST.
    TARGET_ERROR(HXAPI_COMMS_ERR_UPDATE_COPY_SRC, "The update file could not be read for copying.");
    TARGET_ERROR(HXAPI_COMMS_ERR_UPDATE_COPY_DST, "The update file could not be written to the target.");
    TARGET_ERROR(HXAPI_COMMS_ERR_UPDATE_USER_UPDATE, "The updater that was supplied failed.");
    TARGET_ERROR(HXAPI_COMMS_ERR_UPDATE_FWB_BROKEN, "The update file is damaged.");
    TARGET_ERROR(HXAPI_COMMS_ERR_UPDATE_FWB_TYPE, "The update file is for another type of target.");
    // Low and high are separate codes with opposite remedies, and the entry for a version that is
    // too high comes four entries later. The CP firmware has a pair of its own,
    // HXAPI_COMMS_ERR_CP_UPDATE_VER_LOW and HXAPI_COMMS_ERR_CP_UPDATE_VER_HIGH.
    TARGET_ERROR(HXAPI_COMMS_ERR_UPDATE_FWB_VER_LOW, "The version of the update file is too low for this target.");
    TARGET_ERROR(HXAPI_COMMS_ERR_UPDATE_FWB_AUTH_FAIL, "The update file could not be authenticated.");
    TARGET_ERROR(HXAPI_COMMS_ERR_UPDATE_FWB_REVOKED, "The update file has been revoked; use another version.");
    TARGET_ERROR(HXAPI_COMMS_ERR_UPDATE_EXTRACT_QEX, "The updater could not be extracted from the update file.");
    TARGET_ERROR(HXAPI_COMMS_ERR_UPDATE_FWB_VER_HIGH, "The version of the update file is too high for this target.");
    // Here no address is known at all. When one is known but differs from the expected one, the
    // code is HXAPI_ERR_UNEXPECTED_MAC_ADDRESS.
    MESSAGE(HXAPI_ERR_UNKNOWN_MAC_ADDRESS, "The MAC address of the target is not known.");
    // Three steps of setting up a socket have a code each: creating it, binding it and setting its
    // options. HXAPI_SERVER_SOCKET_ERROR is the unspecific one, for a socket operation of the
    // server.
    MESSAGE(HXAPI_ERR_SOCKET_INITIALIZE_FAILED, "A socket could not be initialized.");
    MESSAGE(HXAPI_ERR_SOCKET_BIND_FAILED, "A socket could not be bound to its address.");
    MESSAGE(HXAPI_ERR_SOCKET_SET_OPTS_FAILED, "The options of a socket could not be set.");
    MESSAGE(HXAPI_ERR_NOT_SUPPORTED_BY_HARDWARE, "The target's hardware does not support this operation.");
    TARGET_ERROR(HXAPI_COMMS_ERR_CTRL_EMODE, "The current controller mode does not allow this operation.");
    TARGET_ERROR(HXAPI_COMMS_ERR_CTRL_EFORMAT, "The controller data has an invalid format.");
    TARGET_ERROR(HXAPI_COMMS_ERR_SHUTDOWN_FAILED, "The target could not shut down.");
    TARGET_ERROR(HXAPI_COMMS_ERR_WRITING_FILE, "The file could not be written.");
    // Three more codes report a cancellation: HXAPI_SERVER_ERR_CANCELLED names the server,
    // HXAPI_COMMS_ERR_OPERATION_CANCELLED names nobody, and HXAPI_SYSTEM_ERRNO_ECANCELED has the
    // system prefix. Keep the wording distinct, as it is what tells the user who cancelled.
    TARGET_ERROR(HXAPI_COMMS_ERR_TARGET_OP_CANCELLED, "The operation was cancelled on the target.");
    MESSAGE(HXAPI_COMMS_ERR_COREDUMP_KPX, "KPX is not responding to request to create core dump.");
    MESSAGE(HXAPI_COMMS_ERR_COREDUMP_CREATE, "The core dump could not be created.");
    MESSAGE(HXAPI_COMMS_ERR_COREDUMP_PID, "The process id given for the core dump is invalid.");
    // The general form of a missing login. HXAPI_COMMS_ERR_SAVEDATA_NO_LOGIN and
    // HXAPI_ERR_FS_NO_LOGIN say the same for save data and for files, and the first of those has
    // no target prefix.
    TARGET_ERROR(HXAPI_COMMS_ERR_NO_USER_LOGGED_IN, "No user is logged in.");
    // Speaks of a game, whereas HXAPI_COMMS_ERR_APP_RUNNING speaks of an application in general
    // and HXAPI_COMMS_ERR_INSTALL_MAIN_APP_RUN of the one that belongs to the package.
    MESSAGE(HXAPI_COMMS_ERR_GAME_RUNNING, "A game is running; close it first.");
    MESSAGE(HXAPI_ERR_SUBNET_MASK_NOT_KNOWN,
            "Target subnet mask not known.  You can explicitly set the subnet mask with; zorvan-ctrl set-subnet-mask.");
    TARGET_ERROR(HXAPI_COMMS_ERR_NO_FULL_DEBUG, "Full debugging is not available.");
    TARGET_ERROR(HXAPI_COMMS_ERR_TESTKIT, "The operation is not available on a test kit.");
    TARGET_ERROR(HXAPI_COMMS_ERR_RELEASE_CHECK_MODE, "The target's release check mode does not allow this operation.");
    MESSAGE(HXAPI_ERR_SERVER_BUSY, "The server is busy; try again later.");
    MESSAGE(HXAPI_SERVER_ERR_CANCELLED, "The server cancelled the operation.");
    TARGET_ERROR(HXAPI_COMMS_ERR_INVALID_HWBRKPT_ID, "There is no hardware breakpoint with this id.");
    TARGET_ERROR(HXAPI_COMMS_ERR_NO_FREE_HWBRKPT, "All hardware breakpoints are in use; remove one first.");
    // HXAPI_ERR_FS_KPX_NOT_EXIST has the same sentence but goes through TARGET_ERROR, so the two
    // returned strings still differ.
    MESSAGE(HXAPI_COMMS_ERR_KPX_NOT_EXIST, "KPX does not exist.");
    MESSAGE(HXAPI_COMMS_ERR_FILE_TRANSFER, "The file transfer failed.");
    MESSAGE(HXAPI_COMMS_ERR_VALIDATION_FAILED, "The supplied data failed validation.");
    MESSAGE(HXAPI_COMMS_ERR_TARGET_CLOCK, "The target's clock is not set correctly.");
    // The installation group uses MESSAGE where the update group uses TARGET_ERROR. The two
    // fallbacks show the difference: "The installation failed for an unspecified reason." and
    // "Target error - The update failed for an unspecified reason."
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_UNDEFINED, "The installation failed for an unspecified reason.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_NOT_FOUND, "The package was not found.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_COPY_SRC, "The package file could not be read for copying.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_COPY_DST, "The package file could not be written to the target.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_USER_INSTALLER, "The installer that was supplied failed.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_BROKEN, "The package file is damaged.");
    // Lack of space has three forms for a package: too little free space on the target, too little
    // space as reported by its kernel (HXAPI_COMMS_ERR_INSTALL_NO_SPACE_KERNEL), and no free slot
    // (HXAPI_COMMS_ERR_INSTALL_NO_SLOT_SPACE), where a package has to be uninstalled.
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_NO_SPACE, "The target does not have enough free space for the package.");
    // The opposite of HXAPI_COMMS_ERR_INSTALL_MAIN_EXISTS a few entries below. One asks for the
    // main package to be installed first, the other for it to be removed or overwritten.
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_MAIN_MISSING, "The main package is not installed; install it first.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_PLATFORM,
            "The package file is for some other platform (for example Kanvo or Tarsel).");
    MESSAGE(HXAPI_COMMS_ERR_NO_NETWORK_INTERFACE, "The network interface is not available.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_MAIN_EXISTS,
            "The main package is already installed; uninstall it or allow overwriting.");
    MESSAGE(HXAPI_SERVER_FSD_INVALID_DRIVE, "The file-system driver cannot use this drive letter.");
    MESSAGE(HXAPI_SERVER_FSD_MAIN_STOPPED, "The file-system driver has stopped.");
    MESSAGE(HXAPI_SERVER_FSD_START_TIMEOUT, "The file-system driver did not start in time.");
    MESSAGE(HXAPI_COMMS_ERR_NO_IMAGE, "No image is available.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_NO_SESSION,
            "No Chunkstream session active or the title is not a Chunkstream title.");
    MESSAGE(HXAPI_COMMS_ERR_ALL_THREADS_SUSPENDED, "All threads of the process are suspended.");
    MESSAGE(HXAPI_COMMS_ERR_CTRL_BT_DISABLED, "Bluetooth is disabled for the target's controllers.");
    // The text covers two cases, an unknown error and one that has no mapping to a code of its
    // own. It therefore does not tell the reader which system error occurred.
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_UNKNOWN, "Unknown error or missing error mapping.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EAFNOSUPPORT, "Address family not supported.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EADDRINUSE, "Address in use.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EADDRNOTAVAIL, "Address not available.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EISCONN, "Already connected.");
    // The errno entries do not follow the alphabet: E2BIG stands between EISCONN and EDOM. Look
    // one up by searching for its name. The position of a label has no influence on the lookup, as
    // the labels are distinct.
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_E2BIG, "Argument list too long.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EDOM, "Argument out of domain.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EFAULT, "Bad address.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EBADF, "Bad file descriptor.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EBADMSG, "Bad message.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EPIPE, "Broken pipe.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ECONNABORTED, "Connection aborted.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EALREADY, "Connection already in progress.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ECONNREFUSED, "Connection refused.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ECONNRESET, "Connection reset.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EXDEV, "Cross-device link.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EDESTADDRREQ, "Destination address required.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EBUSY, "Device or resource busy.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOTEMPTY, "Directory not empty.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOEXEC, "Invalid executable format.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EEXIST, "File exists.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EFBIG, "File too large.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENAMETOOLONG, "File name too long.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOSYS, "Function not supported.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EHOSTUNREACH, "Host unreachable.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EIDRM, "Identifier removed.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EILSEQ, "Illegal byte sequence.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOTTY, "Inappropriate input/output control operation.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EINTR, "Operation interrupted.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EINVAL, "Invalid argument.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ESPIPE, "Invalid seek.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EIO, "Input/output error.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EISDIR, "Is a directory.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EMSGSIZE, "Message too long.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENETDOWN, "Network is down.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENETRESET, "Connection dropped by the network.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENETUNREACH, "Network unreachable.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOBUFS, "No buffer space available.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ECHILD, "No child process.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOLINK, "Link has been severed.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOLCK, "No lock available.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENODATA, "No data available.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOMSG, "No message of the desired type.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOPROTOOPT, "Protocol option not available.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOSPC, "No space left on device.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOSR, "No stream resources.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENXIO, "No such device or address.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENODEV, "No such device.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOENT, "No such file or directory.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ESRCH, "No such process.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOTDIR, "Not a directory.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOTSOCK, "Not a socket.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOSTR, "Not a stream.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOTCONN, "Not connected.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOMEM, "Not enough memory.");
    // On some platforms ENOTSUP and EOPNOTSUPP are the same number. Here they have a label each,
    // which compiles only while their two codes differ in value; giving both one value would make
    // a duplicate case.
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOTSUP, "Not supported.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ECANCELED, "Operation cancelled.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EINPROGRESS, "Operation in progress.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EPERM, "Operation not permitted.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EOPNOTSUPP, "Operation not supported on this socket.");
    // The same holds for EWOULDBLOCK and EAGAIN, which many systems define as one number. Both
    // codes have an entry, so they must keep different values, and they return different texts.
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EWOULDBLOCK, "Operation would block.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EOWNERDEAD, "Previous owner died.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EACCES, "Permission denied.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EPROTO, "Protocol error.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EPROTONOSUPPORT, "Protocol not supported.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EROFS, "Read-only file system.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EDEADLK, "Resource deadlock would occur.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EAGAIN, "Resource temporarily unavailable.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ERANGE, "Result out of range.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENOTRECOVERABLE, "State not recoverable.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ETIME, "Stream timed out.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ETXTBSY, "Executable file busy.");
    // ETIMEDOUT is an operation that ran out of time and ETIME, two entries above, a stream. Both
    // belong to the system codes and lie outside the group of target time-outs at the end of the
    // table.
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ETIMEDOUT, "Operation timed out.");
    // ENFILE is the limit of the whole system, and EMFILE on the next line the narrower one.
    // HXAPI_ERR_FS_EMFILE reports the latter for the target's files.
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ENFILE, "Too many open files in the system.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EMFILE, "Too many open files.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EMLINK, "Too many links.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_ELOOP, "Too many levels of symbolic links.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EOVERFLOW, "Value too large for its type.");
    SYSTEM_ERROR(HXAPI_SYSTEM_ERRNO_EPROTOTYPE, "Wrong protocol type for the socket.");
    // A wrong length and a bad value are told apart, so a caller can see which of the two to
    // correct. HXAPI_COMMS_ERR_SAVEDATA_INVALID_TITLE_ID is the separate code for the title id of
    // save data.
    MESSAGE(HXAPI_COMMS_ERR_TITLE_ID_LEN, "The title id has the wrong length.");
    MESSAGE(HXAPI_COMMS_ERR_TITLE_ID_INVALID, "The title id is invalid.");
    MESSAGE(HXAPI_COMMS_ERR_MDBG_TIMEOUT, "A debug operation timed out on the target.");
    MESSAGE(HXAPI_COMMS_ERR_INVALID_APP_ID, "There is no application with this id.");
    MESSAGE(HXAPI_COMMS_ERR_PROC_SUSPENDED, "The process is suspended; resume it first.");
    MESSAGE(HXAPI_COMMS_ERR_APP_NOT_RUNNING, "The application is not running.");
    MESSAGE(HXAPI_COMMS_ERR_APP_NOT_SUSPENDED, "The application is not suspended.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_CHUNK_NOT_ACCESSIBLE, "The chunk is not accessible.");
    // The file has no place in the file-chunk mapping. The entry before it is for a chunk that
    // cannot be accessed, and HXAPI_COMMS_ERR_NO_MAPPING_FILE for a mapping file that is itself
    // missing.
    MESSAGE(
        HXAPI_COMMS_ERR_CHUNKSTREAM_FILE_NOENT,
        "Specified file does not exist in the file-chunk mapping (the file is missing in chunkstream-chunks.xml?).");
    MESSAGE(HXAPI_COMMS_ERR_APP_API_BUSY, "The target is busy with another application operation; try again later.");
    MESSAGE(HXAPI_COMMS_ERR_API_UNKNOWN, "A system function on the target returned an unknown error.");
    MESSAGE(HXAPI_CLIENT_NOT_ADVISED, "The client is not registered for these events.");
    MESSAGE(HXAPI_COMMS_ERR_USER_NOT_FOUND, "The user was not found on the target.");
    MESSAGE(HXAPI_COMMS_ERR_ASSIST_MODE, "The operation is not available while the target is in assist mode.");
    MESSAGE(HXAPI_COMMS_ERR_INVALID_KEY, "The target does not accept this key.");
    MESSAGE(HXAPI_COMMS_ERR_PRIMARY, "The operation is not allowed on the primary entry.");
    MESSAGE(HXAPI_COMMS_ERR_INUSE_KEY, "The key is already in use.");
    MESSAGE(HXAPI_COMMS_ERR_NOT_READY, "The target is not ready; try again later.");
    // Ownership of a process has a small set of codes. Two are about the transfer, already running
    // here and not running in HXAPI_ERR_PROCESS_OWNERSHIP_TRANSFER_NOT_IN_PROGRESS; two tell
    // whether this client is the owner; the last one is a refusal.
    MESSAGE(HXAPI_ERR_PROCESS_OWNERSHIP_TRANSFER_IN_PROGRESS, "Ownership of the process is already being transferred.");
    MESSAGE(HXAPI_ERR_NOT_PROCESS_OWNER, "This client does not own the process.");
    MESSAGE(HXAPI_ERR_ALREADY_PROCESS_OWNER, "This client already owns the process.");
    MESSAGE(HXAPI_ERR_PROCESS_OWNERSHIP_TRANSFER_DENIED,
            "The request to transfer ownership of the process was denied.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_MAIN_APP_RUN, "The package's application is running; close it first.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_SYSTEM_VERSION,
            "The package needs another version of the target's system software.");
    MESSAGE(HXAPI_COMMS_ERR_NO_GPU_INFO, "No GPU information is available.");
    MESSAGE(HXAPI_ERR_PROCESS_OWNERSHIP_TRANSFER_NOT_IN_PROGRESS, "No transfer of process ownership is in progress.");
    // The name has no underscore between ERR and CHUNKSTREAM, so a search for
    // HXAPI_COMMS_ERR_CHUNKSTREAM_ does not find this entry. The label has to match the enumerator
    // as it is spelled.
    MESSAGE(HXAPI_COMMS_ERRCHUNKSTREAM_TASK_DUPLICATED, "The same Chunkstream task already exists.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_DOWNLOAD_NOSPACE,
            "There is not enough free space for the Chunkstream download.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_NOT_SUPPORTED, "The Chunkstream operation is not supported.");
    // The Chunkstream codes separate the place of a failure: receiving over HTTP here, reading and
    // writing files in the entries below, and a network or an HTTP error in two further ones.
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_HTTP_RECV_IO, "Chunkstream data could not be received over HTTP.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_CONTENTID_MISMATCH,
            "The content id does not match that of the Chunkstream package.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_FILE_READ_IO, "A Chunkstream file could not be read.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_FILE_BROKEN, "A Chunkstream file is damaged.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_FILE_WRITE_IO, "A Chunkstream file could not be written.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_INVALID_CONTENTID, "The Chunkstream content id is invalid.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_SHA_DIGEST, "Chunkstream SHA256 hash digest error.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_NET_ERROR, "A network error interrupted the Chunkstream operation.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_HTTP_ERROR, "An HTTP error interrupted the Chunkstream operation.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_VXR_ERROR, "VXR error.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_XML_FORMAT, "The Chunkstream XML file has an invalid format.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_TASK_NOENT, "The Chunkstream task does not exist.");
    MESSAGE(HXAPI_COMMS_ERR_CHUNKSTREAM_EPERM,
            "Operation not supported in current Chunkstream state (for example the application is running).");
    // The whole command is too new for the target. HXAPI_ERR_UNSUPPORTED_ARG_TARGET_TOO_OLD is for
    // a single argument, so the same command may work without it. HXAPI_COMMS_ERR_HOST_TOO_OLD is
    // the reverse case, in which the host has to be updated.
    MESSAGE(HXAPI_COMMS_ERR_NOT_IMPLEMENTED_TARGET_TOO_OLD,
            "The target's system software is too old for this command; update it.");
    MESSAGE(HXAPI_COMMS_ERR_POWER_OP_FAILED_BY_GAME_SUSPEND_FAILURE,
            "The power operation failed because the game could not be suspended.");
    MESSAGE(HXAPI_COMMS_ERR_POWER_OP_FAILED_BY_SYSTEM_SUSPEND_FAILURE,
            "The power operation failed because the system could not be suspended.");
    // The general failure of a power operation. Where the reason is known there are other codes:
    // the two entries above for a failed suspend, and two further down for an application or the
    // GPU being debugged.
    MESSAGE(HXAPI_COMMS_ERR_POWER_OPERATION_FAILED, "The power operation failed.");
    MESSAGE(HXAPI_COMMS_ERR_IN_PMC_OPEN, "The performance counters could not be opened.");
    MESSAGE(HXAPI_COMMS_ERR_IN_PMC_CLOSE, "The performance counters could not be closed.");
    MESSAGE(HXAPI_COMMS_ERR_COREDUMP_IN_PROGRESS, "A core dump is being written; wait for it to finish.");
    MESSAGE(HXAPI_ERR_TARGET_SUSPENDED, "The target is suspended; resume it first.");
    MESSAGE(HXAPI_COMMS_ERR_SAVEDATA_PATH_NOT_EXIST, "The save data path does not exist.");
    MESSAGE(HXAPI_COMMS_ERR_SAVEDATA_NO_SAVEDATA, "No save data was found.");
    MESSAGE(HXAPI_COMMS_ERR_SAVEDATA_INVALID_TITLE_ID, "The title id of the save data is invalid.");
    MESSAGE(HXAPI_COMMS_ERR_SAVEDATA_NO_LOGIN, "Save data needs a user who is logged in on the target.");
    // The save data form of a running application. HXAPI_ERR_FS_APP_RUN is the form for files and
    // adds the target prefix, which the save data entries do not have.
    MESSAGE(HXAPI_COMMS_ERR_SAVEDATA_APP_RUN, "Save data is not accessible while the application is running.");
    MESSAGE(HXAPI_COMMS_ERR_SAVEDATA_NO_SPACE_FS, "There is not enough free space for the save data.");
    MESSAGE(HXAPI_COMMS_ERR_SAVEDATA_COPY_FORMAT, "The save data to be copied has an invalid format.");
    MESSAGE(HXAPI_COMMS_ERR_SAVEDATA_BROKEN, "The save data is damaged.");
    MESSAGE(HXAPI_COMMS_ERR_SAVEDATA_FINALIZED, "The operation is not allowed on finalized save data.");
    MESSAGE(HXAPI_COMMS_ERR_SUSPEND_IN_PROGRESS, "A suspend operation is in progress; wait for it to finish.");
    MESSAGE(HXAPI_COMMS_ERR_APP_RUNNING, "An application is running; close it first.");
    // The sentence is shared with HXAPI_ERR_FS_EPASSNG, whose result begins with "Target error -
    // ". Comparing texts is thus no substitute for comparing codes.
    MESSAGE(HXAPI_COMMS_ERR_PASSCODE_MISMATCH, "The passcode is incorrect.");
    MESSAGE(HXAPI_COMMS_ERR_NOT_MOUNTED, "The data is not mounted.");
    MESSAGE(HXAPI_ERR_UNSUPPORTED_ARG_TARGET_TOO_OLD,
            "The target's system software is too old for one of the arguments; update it.");
    MESSAGE(HXAPI_COMMS_ERR_PATCH_ONLY_NOT_REMOVABLE, "The patch cannot be removed on its own.");
    MESSAGE(HXAPI_COMMS_ERR_NO_MAPPING_FILE, "The mapping file was not found.");
    MESSAGE(HXAPI_COMMS_ERR_INVALID_MAPPING_FILE, "The mapping file is invalid.");
    // A second run of HXAPI_ERR_FS_ codes, apart from the first because the table follows the
    // values. It keeps the target prefix of the first run; a third, shorter run follows with
    // HXAPI_ERR_FS_NO_DISC_INSERTED.
    TARGET_ERROR(HXAPI_ERR_FS_ETXTBSY, "The file is in use by a running program.");
    TARGET_ERROR(HXAPI_ERR_FS_APP_RUN, "The files are not accessible while the application is running.");
    TARGET_ERROR(HXAPI_ERR_FS_EPASSNG, "The passcode is incorrect.");
    TARGET_ERROR(HXAPI_ERR_FS_DATA_BROKEN, "The KFS image is broken.");
    TARGET_ERROR(HXAPI_ERR_FS_DRM_ERROR, "The rights to the content could not be verified.");
    TARGET_ERROR(HXAPI_ERR_FS_NOT_MOUNTED, "The file system is not mounted.");
    TARGET_ERROR(HXAPI_ERR_FS_KPX_NOT_EXIST, "KPX does not exist.");
    TARGET_ERROR(HXAPI_ERR_FS_NO_LOGIN, "The files are not accessible until a user logs in.");
    // The mounted data belongs to the application of the package being installed.
    // HXAPI_COMMS_ERR_APP_MOUNTED gives the same advice without reference to a package.
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_APP_MOUNTED, "The data of the package's application is mounted; unmount it first.");
    // Suspend and standby are separate states with separate codes, and both refuse a resume while
    // the change is under way. HXAPI_ERR_TARGET_SUSPENDED is for a target that is already
    // suspended and has to be resumed.
    MESSAGE(HXAPI_ERR_RESUME_DURING_SUSPEND, "The target cannot resume while it is being suspended.");
    MESSAGE(HXAPI_ERR_RESUME_DURING_STANDBY, "The target cannot resume while it is going into standby.");
    MESSAGE(HXAPI_COMMS_ERR_OPERATION_TYPE, "The operation type is invalid.");
    MESSAGE(HXAPI_COMMS_ERR_POWER_OP_FAILED_BY_APP_IN_DEBUG,
            "The power operation failed because an application is being debugged.");
    MESSAGE(HXAPI_COMMS_ERR_POWER_OP_FAILED_BY_GPU_IN_DEBUG,
            "The power operation failed because the GPU is being debugged.");
    MESSAGE(HXAPI_COMMS_ERR_READING_DISC_MAP, "The disc map could not be read.");
    MESSAGE(HXAPI_COMMS_ERR_APP_MOUNTED, "The application's data is mounted; unmount it first.");
    MESSAGE(HXAPI_COMMS_ERR_NO_DISK, "No disk was found.");
    // The disk synchronization codes come in two runs. This one covers the connection, the chain
    // and the handling of files; the second, from HXAPI_COMMS_ERR_DISK_SYNC_ALIGNMENT on, covers
    // alignment, directories and hashes.
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_CONNECT, "Disk synchronization could not connect.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_DISCONNECT, "Disk synchronization lost its connection.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_RECV, "Disk synchronization could not receive data.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_SEND, "Disk synchronization could not send data.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_ALREADY_IN_CHAIN, "The target is already in a disk synchronization chain.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_NO_CHAIN, "The target is not in a disk synchronization chain.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_TIMEOUT, "Disk synchronization timed out.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_TOO_MANY_CONNECTIONS, "Disk synchronization has too many connections.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_NO_PROTOCOL, "The disk synchronization protocol is not available.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_OPEN, "Disk synchronization could not open a file.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_WRITE, "Disk synchronization could not write a file.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_CLOSE, "Disk synchronization could not close a file.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_NOT_OPEN, "Disk synchronization has no file open.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_ALREADY_OPEN, "Disk synchronization already has a file open.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_PATH, "The disk synchronization path is invalid.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_UNLINK, "Disk synchronization could not delete a file.");
    MESSAGE(HXAPI_COMMS_ERR_NOTARGET, "The target could not be found.");
    MESSAGE(HXAPI_COMMS_ERR_PCAP_FILE, "The packet capture file could not be accessed.");
    MESSAGE(HXAPI_COMMS_ERR_PCAP_ACTIVE, "A packet capture is already running.");
    MESSAGE(HXAPI_COMMS_ERR_OPERATION_CANCELLED, "The operation was cancelled.");
    MESSAGE(HXAPI_COMMS_ERR_CP_UNAVAILABLE, "The target's CP is not available.");
    MESSAGE(HXAPI_COMMS_ERR_CP_UPDATE_UNDEFINED, "The CP firmware update failed for an unspecified reason.");
    MESSAGE(HXAPI_COMMS_ERR_CP_UPDATE_INVALID_DATA, "The CP firmware update contains invalid data.");
    MESSAGE(HXAPI_COMMS_ERR_CP_UPDATE_WRONG_TYPE, "The CP firmware update is for another type of target.");
    MESSAGE(HXAPI_COMMS_ERR_CP_UPDATE_VER_LOW, "The version of the CP firmware update is too low for this target.");
    MESSAGE(HXAPI_COMMS_ERR_CP_UPDATE_VER_HIGH, "The version of the CP firmware update is too high for this target.");
    MESSAGE(HXAPI_ERR_UNEXPECTED_POWER_STATE, "The target is in an unexpected power state.");
    MESSAGE(HXAPI_COMMS_ERR_NETWORK_MGR_NETWORK_ERROR, "The network manager reported a network error.");
    MESSAGE(HXAPI_ERR_NOT_SUPPORTED_BY_THIS_TARGET_TYPE, "This type of target does not support the operation.");
    MESSAGE(HXAPI_COMMS_ERR_NO_TARGET_IN_NETWORK_MGR_CACHE, "The target is not in the network manager's cache.");
    // Four codes name a failed connection by its two properties: the main processor or the CP at
    // the far end, and TCP or USB as the way there. Each text names both, so the user knows which
    // cable or address to check.
    MESSAGE(HXAPI_COMMS_ERR_ERROR_IN_MAINSOC_TCP_CONNECT, "The TCP connection to the target's main processor failed.");
    MESSAGE(HXAPI_COMMS_ERR_ERROR_IN_CP_TCP_CONNECT, "The TCP connection to the target's CP failed.");
    MESSAGE(HXAPI_COMMS_ERR_ERROR_IN_MAINSOC_DEVUSB_CONNECT,
            "The USB connection to the target's main processor failed.");
    MESSAGE(HXAPI_COMMS_ERR_ERROR_IN_CP_DEVUSB_CONNECT, "The USB connection to the target's CP failed.");
    MESSAGE(HXAPI_SERVER_INITIALIZATION_CHECK_FAILED, "HX API was unable to find the zorvan-hx.exe server process.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_NO_SPACE_KERNEL,
            "The target's kernel reported too little space for the installation.");
    // Belongs with the other CP firmware codes, which start at
    // HXAPI_COMMS_ERR_CP_UPDATE_UNDEFINED. Those concern the data, type or version of the update;
    // this one the writing itself.
    MESSAGE(HXAPI_COMMS_ERR_CP_UPDATE_WRITING, "The CP firmware could not be written.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_ALIGNMENT, "The disk synchronization data is not correctly aligned.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_PATH_NOT_EXIST, "The disk synchronization path does not exist.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_DIR_CREATE, "Disk synchronization could not create a directory.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_NOT_DIR, "The disk synchronization path is not a directory.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_IS_DIR, "The disk synchronization path is a directory, not a file.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_READ_DIR, "Disk synchronization could not read a directory.");
    MESSAGE(HXAPI_COMMS_ERR_DISK_SYNC_CALCULATING_HASH, "Disk synchronization could not calculate a hash.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_NO_SLOT_SPACE, "No package slot is free; uninstall a package first.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_BLANK_SLOT, "The package slot is empty.");
    MESSAGE(HXAPI_COMMS_ERR_OLD_CMD_NEW_DEVKIT,
            "Hexvane error - New DevKit does not support this command.  Please report this error on KITNET.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_ORIGIN_CHECK, "The package failed the check of its origin.");
    // Three entries with the target prefix between plain ones. The prefix matters here, because
    // "The connection was closed." alone would not say whose connection it was.
    TARGET_ERROR(HXAPI_COMMS_ERR_DISCONNECT, "The connection was closed.");
    TARGET_ERROR(HXAPI_COMMS_ERR_FATALHEAD, "A packet header is damaged beyond recovery.");
    TARGET_ERROR(HXAPI_COMMS_ERR_ULP_DISCONNECT, "The ULP connection was closed.");
    // Begins with HX_API_ and not with HXAPI_ like the other labels, so a search for the usual
    // prefix passes over it.
    MESSAGE(HX_API_MAX_FILE_SIZE_EXCEEDED, "The file exceeds the maximum file size.");
    MESSAGE(HXAPI_ERR_UNEXPECTED_MAC_ADDRESS, "The target has a different MAC address than expected.");
    MESSAGE(HXAPI_ERR_DCI_ONLY_ONE_TARGET_ALLOWED, "Only one DCI target is allowed.");
    MESSAGE(HXAPI_ERR_UNEXPECTED_CONNECTION_STATE, "The target is in an unexpected connection state.");
    MESSAGE(HXAPI_ERR_INVALID_DISTRIBUTED_COPY_ID, "There is no distributed copy with this id.");
    // Says that the file is not a KFS archive at all. An image that is KFS but broken is
    // HXAPI_ERR_FS_DATA_BROKEN.
    MESSAGE(HXAPI_ERR_NOT_KFS_COMPRESSED, "The specified file was not a valid KFS archive file.");
    MESSAGE(HXAPI_ERR_HAS_AUTO_DECOMPRESS, "The file is marked for automatic decompression.");
    MESSAGE(HXAPI_COMMS_ERR_HOST_TOO_OLD, "The host software is too old for this target; update it.");
    MESSAGE(HXAPI_COMMS_ERR_PKG_CORRUPTED, "The package is corrupted.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_LINK_SLOT, "The package slot could not be linked.");
    MESSAGE(HXAPI_COMMS_ERR_INSTALL_PKG_NOT_COMPLETE, "The package is not complete.");
    MESSAGE(HXAPI_COMMS_ERR_NO_SPM_HW, "The target has no hardware for SPM traces.");
    MESSAGE(HXAPI_COMMS_ERR_USB_UPDATE_NOT_SUPPORTED, "Updating over USB is not supported; connect the target by LAN.");
    MESSAGE(HXAPI_COMMS_ERR_ERROR_POWER_IS_ON, "The operation is not possible while the target is powered on.");
    MESSAGE(HXAPI_COMMS_ERR_ERROR_UPDATE_IN_PROGRESS, "An update is in progress; wait for it to finish.");
    MESSAGE(HXAPI_COMMS_ERR_ERROR_APP_INSTALL_IN_PROGRESS, "An application is being installed; wait for it to finish.");
    MESSAGE(HXAPI_ERR_NO_UNICAST_PROTOCOLS, "No unicast protocols are available.");
    MESSAGE(HXAPI_ERR_INVALID_FORMAT, "The data has an invalid format.");
    MESSAGE(HXAPI_COMMS_ERR_CANNOT_USE_FORCE_BD, "Use of the Blu-ray disc cannot be forced for this application.");
    MESSAGE(HXAPI_COMMS_ERR_NEED_PLAY_DISC, "The application needs its play disc.");
    MESSAGE(HXAPI_COMMS_ERR_DATA_DISC_NOT_INSTALLED, "The data disc is not installed; install it first.");
    MESSAGE(HXAPI_COMMS_ERR_SUSPENDED, "The operation is not possible in the suspended state.");
    TARGET_ERROR(HXAPI_ERR_FS_NO_DISC_INSERTED, "No disc is inserted.");
    TARGET_ERROR(HXAPI_ERR_FS_SYSTEM_VERSION, "The content needs another version of the system software.");
    // The data is missing in this case, while the next code says that the drive itself is
    // disconnected.
    MESSAGE(HXAPI_COMMS_ERR_EXTERNAL_DATA_MISSING, "Data that is stored on an external drive is missing.");
    MESSAGE(HXAPI_COMMS_ERR_EXTERNAL_DRIVE_DISCONNECTED, "The external drive is disconnected.");
    MESSAGE(HXAPI_COMMS_ERR_MOVE_TITLE_IN_PROGRESS, "A title is being moved; wait for the move to finish.");
    MESSAGE(HXAPI_COMMS_ERR_PKG_ALREADY_INSTALLED, "The package is already installed.");
    MESSAGE(HXAPI_ERR_NO_ASAN_EXCEPTION, "The thread is not stopped due to an ASan error.");
    MESSAGE(HXAPI_ERR_INVALID_ASAN_BUFFER, "The ASan error buffer could not be decoded.");
    // The sentence is split into two literals, which the compiler joins. The space before the
    // first closing quote is needed, or the words would run together as
    // "chunkstream-chunks.xmlfile."
    MESSAGE(HXAPI_COMMS_ERR_XML_FORMAT,
            "Unable to spawn the application or process because there was an error parsing the chunkstream-chunks.xml "
            "file.");
    // This marker and HXAPI_COMMS_ERR_TIMEOUT_LAST enclose the target time-outs, and both have a
    // text of their own. Codes such as HXAPI_TIMEOUT and HXAPI_COMMS_ERR_DISK_SYNC_TIMEOUT are
    // listed outside them, so the group does not cover every time-out.
    MESSAGE(HXAPI_COMMS_ERR_TIMEOUT_FIRST, "Lower bound of timeout error values.");
    NO_REPLY(HXAPI_COMMS_ERR_TIMEOUT);
    NO_REPLY(HXAPI_COMMS_ERR_TIMEOUT_DEBUG);
    NO_REPLY(HXAPI_COMMS_ERR_TIMEOUT_CONSOLE_OUTPUT);
    NO_REPLY(HXAPI_COMMS_ERR_TIMEOUT_NET_MANAGER);
    NO_REPLY(HXAPI_COMMS_ERR_TIMEOUT_CONTROLLER);
    NO_REPLY(HXAPI_COMMS_ERR_TIMEOUT_TOOL_MANAGER);
    NO_REPLY(HXAPI_COMMS_ERR_TIMEOUT_UPDATE_MANAGER);
    NO_REPLY(HXAPI_COMMS_ERR_TIMEOUT_POWER_MONITOR);
    NO_REPLY(HXAPI_COMMS_ERR_TIMEOUT_FILE_SYSTEM);
    NO_REPLY(HXAPI_COMMS_ERR_TIMEOUT_TELVO);
    MESSAGE(HXAPI_COMMS_ERR_TIMEOUT_UDP, "Target failed to reply (UDP).");
    MESSAGE(HXAPI_COMMS_ERR_TIMEOUT_CSCMP, "Target failed to reply (Chunkstream).");
    // This code and the next return just their names, without the words "Target failed to reply"
    // that the other time-outs between the two markers have. Recognise a time-out by its code, not
    // by its text.
    OWN_NAME(HXAPI_COMMS_ERR_TIMEOUT_HXCP);
    OWN_NAME(HXAPI_COMMS_ERR_TIMEOUT_DCIP);
    NO_REPLY(HXAPI_COMMS_ERR_TIMEOUT_DNMP);
    NO_REPLY(HXAPI_COMMS_ERR_TIMEOUT_CNETMP);
    NO_REPLY(HXAPI_COMMS_ERR_TIMEOUT_CTTYP);
    MESSAGE(HXAPI_COMMS_ERR_TIMEOUT_LAST, "Upper bound of timeout error values.");
    // The upper marker has a label so that the switch names the enumerator, but no text: it leaves
    // the switch and gives the same null pointer as an unknown code.
    case HXAPI_ERROR_LAST:
      break;
  }
  // Reached by HXAPI_ERROR_LAST and by a code without a label. The other results point to
  // literals, which live as long as the module, so callers must not free them.
  return nullptr;
}

// Copies the literal into a string that the caller owns. Unlike FindErrorMessage it may allocate
// and is not noexcept, so code that must not throw should call that function directly.
std::optional<std::wstring> GetErrorDescription(HRESULT code) {
  if (const wchar_t* message = FindErrorMessage(code)) return message;
  // An empty optional, not an empty string, marks a code without a text, which leaves the caller
  // to choose a fallback.
  return std::nullopt;
}

}  // namespace qv
