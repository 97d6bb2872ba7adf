#include "api/values/target_values.h"

STDMETHODIMP CHXZVCorefileApplicationInfo::SDKVersion(unsigned int* pMajor, unsigned int* pMinor,
                                                      unsigned int* pBuild) {
  if (!pMajor || !pMinor || !pBuild) return E_POINTER;
  const uint32_t version = record().SdkVersion;
  *pMajor = version >> 24;
  *pMinor = (version >> 12) & 0xFFF;
  *pBuild = version & 0xFFF;
  return S_OK;
}

STDMETHODIMP CHXZVConfiguration::IsFeatureEnabled(unsigned int uFeatureNumber, VARIANT_BOOL* pVal) {
  if (!pVal) return E_POINTER;
  const std::vector<uint8_t>& bitmap = record().featureBitmap;
  bool enabled = false;
  if (bitmap.empty()) {
    enabled = uFeatureNumber <= record().featureNumber;
  } else if (uFeatureNumber == 0) {
    enabled = true;
  } else {
    const size_t bit = uFeatureNumber - 1;
    enabled = bit / 8 < bitmap.size() && (bitmap[bit / 8] >> (bit % 8) & 1) != 0;
  }
  return qv::Out(pVal, enabled);
}
