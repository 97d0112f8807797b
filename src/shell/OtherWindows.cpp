#include "shell/OtherWindows.h"

#include "shell/TFVorlixeFirmWare.h"

std::unique_ptr<TOther_Windows> Create_Other_Windows(TFVorlixeFirmWare& Main_Window)
{
  auto Windows = std::make_unique<TOther_Windows>();
  Main_Window.FNew_Project = &Windows->FNew_Project;
  Main_Window.FOpenConf = &Windows->FOpenConf;
  Main_Window.FParGen = &Windows->FParGen;
  Main_Window.FPROFINET_Network_Access = &Windows->FPROFINET_Network_Access;
  Windows->FPROFINET_Network_Access.FPROFINETCatalog = &Windows->FPROFINETCatalog;
  Windows->FPROFINET_Network_Access.FPROFINET_Modules_Def = &Windows->FPROFINET_Modules_Def;
  TOther_Windows* W = Windows.get();
  Main_Window.Other_Set_Lang.push_back([W] { W->FNew_Project.Set_Lang(); });
  Main_Window.Other_Set_Lang.push_back([W] { W->FOpenConf.Set_Lang(); });
  Main_Window.Other_Set_Lang.push_back([W] { W->FParGen.Set_Lang(); });
  Main_Window.Other_Set_Lang.push_back([W] { W->FPROFINETCatalog.Set_Lang(); });
  Main_Window.Other_Set_Lang.push_back([W] { W->FPROFINET_Modules_Def.Set_Lang(); });
  Main_Window.Other_Set_Lang.push_back([W] { W->FPROFINET_Network_Access.Set_Lang(); });
  return Windows;
}
