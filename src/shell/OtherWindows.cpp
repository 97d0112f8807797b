/*
 * Creates the secondary windows in one block and wires them to the main window. The main window
 * gets a pointer to each window, and the windows get callbacks into it for starting a program,
 * saving settings, changing language and checking the version. Each window's Set_Lang is queued on
 * Other_Set_Lang, so a language change reaches them all.
 */
#include "shell/OtherWindows.h"

#include "base/StartProgram.h"
#include "shell/TFVorlixeFirmWare.h"

std::unique_ptr<TOther_Windows> Create_Other_Windows(TFVorlixeFirmWare& Main_Window)
{
  auto Windows = std::make_unique<TOther_Windows>();
  Main_Window.FNew_Project = &Windows->FNew_Project;
  Main_Window.FOpenConf = &Windows->FOpenConf;
  Main_Window.FAbout = &Windows->FAbout;
  Main_Window.FSoftOptions = &Windows->FSoftOptions;
  Main_Window.FParGen = &Windows->FParGen;
  Main_Window.FBoot = &Windows->FBoot;
  Windows->FBoot.Start_Program = Start_Program;
  Windows->FBoot.Save_Setting = [&Main_Window] { Main_Window.Save_Setting(); };
  Main_Window.FPROFINET_Network_Access = &Windows->FPROFINET_Network_Access;
  // The network access window is given direct pointers to the catalog and module-definition
  // windows.
  Windows->FPROFINET_Network_Access.FPROFINETCatalog = &Windows->FPROFINETCatalog;
  Windows->FPROFINET_Network_Access.FPROFINET_Modules_Def = &Windows->FPROFINET_Modules_Def;
  // The lambdas keep a raw pointer, so the returned object must outlive every call of
  // Other_Set_Lang and Check_Version.
  TOther_Windows* W = Windows.get();
  Main_Window.Other_Set_Lang.push_back([W] { W->FNew_Project.Set_Lang(); });
  Main_Window.Other_Set_Lang.push_back([W] { W->FOpenConf.Set_Lang(); });
  Main_Window.Other_Set_Lang.push_back([W] { W->FSoftOptions.Set_Lang(); });
  Main_Window.Other_Set_Lang.push_back([W] { W->FBoot.Set_Lang(); });
  Main_Window.Other_Set_Lang.push_back([W] { W->FParGen.Set_Lang(); });
  Main_Window.Other_Set_Lang.push_back([W] { W->FPROFINETCatalog.Set_Lang(); });
  W->FSoftOptions.Change_Language = [&Main_Window] { Main_Window.Change_Language(); };
  Main_Window.Check_Version = [W](std::function<void(TVersion_Answer)> Done) {
    W->FSoftOptions.Check_Version(std::move(Done));
  };
  Main_Window.Other_Set_Lang.push_back([W] { W->FPROFINET_Modules_Def.Set_Lang(); });
  Main_Window.Other_Set_Lang.push_back([W] { W->FPROFINET_Network_Access.Set_Lang(); });
  return Windows;
}
