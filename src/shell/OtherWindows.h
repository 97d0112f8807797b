// The windows created after the main window at program start, in their fixed order: they read
// the text table and SW_Code that the main window's creation has set up. They live as long as
// the main window and are hooked into its steps and its language changes.
#pragma once

#include <memory>

#include "catalog/gui/TFPROFINETCatalog.h"
#include "network/gui/TFPROFINET_Modules_Def.h"
#include "network/gui/TFPROFINET_Network_Access.h"
#include "params/gui/TFParGen.h"
#include "shell/TFAbout.h"
#include "shell/TFNew_Project.h"
#include "shell/TFOpenConf.h"
#include "shell/TFSoftOptions.h"
#include "update/gui/TFBoot.h"

class TFVorlixeFirmWare;

struct TOther_Windows {
  TFNew_Project FNew_Project;
  TFOpenConf FOpenConf;
  TFAbout FAbout;
  TFSoftOptions FSoftOptions;
  TFBoot FBoot;
  TFParGen FParGen;
  TFPROFINETCatalog FPROFINETCatalog;
  TFPROFINET_Modules_Def FPROFINET_Modules_Def;
  TFPROFINET_Network_Access FPROFINET_Network_Access;
};

std::unique_ptr<TOther_Windows> Create_Other_Windows(TFVorlixeFirmWare& Main_Window);
