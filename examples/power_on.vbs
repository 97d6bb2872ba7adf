' Lists the kits that the Hexvane server knows, powers one on, reads its state, and shows how a failure reads.
'
'   cscript //nologo power_on.vbs

Option Explicit

Dim api, kit, kits
Set api = CreateObject("zvhxapi.ZVHXAPI")
api.CheckCompatibility 21

kits = api.Targets
WScript.Echo "The server knows " & (UBound(kits) + 1) & " kits:"
For Each kit In kits
  WScript.Echo "  " & kit.Handle & ": " & kit.Name & " (" & kit.HostName & ")"
Next

Set kit = kits(0)
kit.PowerOn
WScript.Echo kit.Name & " is now " & PowerStatusText(kit.PowerStatus) & "."

On Error Resume Next
kits(1).PowerOn
If Err.Number <> 0 Then
  WScript.Echo "Powering on " & kits(1).Name & " failed with 0x" & Hex(Err.Number) & ": " & Err.Description
End If
On Error GoTo 0

api.Dispose

Function PowerStatusText(status)
  Select Case status
    Case 2: PowerStatusText = "on"
    Case 4: PowerStatusText = "in standby"
    Case 32: PowerStatusText = "off"
    Case Else: PowerStatusText = "in power state " & status
  End Select
End Function
