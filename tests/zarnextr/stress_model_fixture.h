// Shared fixture of the section stress tests: the generated catalogues as
// the data folder (the section manager installed only when a test says so),
// an emptied thin-walled model, no prepared section, the section value
// options and the check settings as at the start of a run, and check
// records built for a rolled profile or a parametric shape.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "catalogue_fixture.h"
#include "zarnextr/checkrec.h"
#include "zarnextr/dwqb.h"
#include "zarnextr/dwqb_stress_table.h"
#include "zarnextr/secstress.h"
#include "zarnextr/stressmodel.h"

inline void Forget_Prepared_Section() {
  Reset_DWQB();
  DWQB_Model.full_analysis_switch = 0;
  DWQB_Model.plate_stiffness_switch = 0;
  Invalidate_Section_Model_Cache();
  Reset_Section_Stress_Points();
  Section_Value_Options = 0;
  Reset_Check_Settings();
}

class SectionStressModel : public GeneratedCatalogues {
 protected:
  void SetUp() override {
    GeneratedCatalogues::SetUp();
    Forget_Prepared_Section();
  }
  void TearDown() override {
    Forget_Prepared_Section();
    GeneratedCatalogues::TearDown();
  }

  // A catalogue profile by name, as the descriptor fills it.
  static SectionCheckRecords Rolled(const char* name, int catalogue_number, bool turned = false) {
    SectionCheckRecords r;
    std::memset(&r, 0, sizeof r);
    r.shape.shape_kind = CHECK_SHAPE_BY_NAME;
    r.shape.catalogue_number = catalogue_number;
    std::snprintf(r.name.text, sizeof r.name.text, "%c   %-35s", turned ? '-' : ' ', name);
    return r;
  }
  // A parametric shape with its dimension floats.
  static SectionCheckRecords Shape(int kind, std::initializer_list<float> dims) {
    SectionCheckRecords r;
    std::memset(&r, 0, sizeof r);
    r.shape.shape_kind = kind;
    int k = 0;
    for (float d : dims) r.data.dims[k++] = d;
    return r;
  }
  static int Prepare(const SectionCheckRecords& r, int mode, const double* placement = nullptr,
                     FILE* messages = nullptr) {
    return Prepare_Section_Stress_Model(placement, &r.shape, &r.name, &r.data, mode, nullptr,
                                        messages);
  }
};
