// The .NET side of the service-flags interop check: a GameData class read and written by the runtime's
// own BinaryFormatter.
//
//   mono GameDataPeer.exe write FILE CASE   serialize GameData CASE (new, set) to FILE
//   mono GameDataPeer.exe check FILE CASE   deserialize FILE and compare every member with CASE
//
// "new" has a null miniMoregames; "set" a list of three with spare capacity (five slots), the way
// List<string> grows. The records must match gamedata_driver.cpp.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class GameData
{
    public bool isPromoCodeApplied;
    public bool isRated;
    public List<string> miniMoregames;
    public int miniMoregamesVersion;
}

sealed class AnyLibrary : SerializationBinder
{
    public override Type BindToType(string assemblyName, string typeName)
    {
        if (typeName == "GameData") return typeof(GameData);
        return Type.GetType(typeName + ", " + assemblyName);
    }
}

static class GameDataPeer
{
    static GameData Make(string which)
    {
        var d = new GameData();
        if (which == "new") return d;
        if (which != "set") throw new ArgumentException("unknown record " + which);
        d.isPromoCodeApplied = true;
        d.isRated = true;
        d.miniMoregames = new List<string>(5);
        d.miniMoregames.Add("com.sizzlestreet.noodlelane");
        d.miniMoregames.Add("com.sizzlestreet.p\u00e2tisserie");
        d.miniMoregames.Add("");
        d.miniMoregamesVersion = 42;
        return d;
    }

    static string Show(GameData d)
    {
        string list = d.miniMoregames == null ? "null" : "[" + string.Join(",", d.miniMoregames) + "]";
        return d.isPromoCodeApplied + " " + d.isRated + " " + list + " " + d.miniMoregamesVersion;
    }

    static int Main(string[] args)
    {
        if (args.Length != 3) { Console.Error.WriteLine("usage: GameDataPeer write|check FILE CASE"); return 2; }
        var want = Make(args[2]);
        var f = new BinaryFormatter();
        if (args[0] == "write")
        {
            using (var s = File.Create(args[1])) f.Serialize(s, want);
            return 0;
        }
        f.Binder = new AnyLibrary();
        GameData got;
        using (var s = File.OpenRead(args[1])) got = (GameData)f.Deserialize(s);
        if (Show(got) != Show(want))
        {
            Console.Error.WriteLine("read:     " + Show(got) + "\nexpected: " + Show(want));
            return 1;
        }
        Console.WriteLine("GameData equal: " + Show(got));
        return 0;
    }
}
