// The .NET side of the save-file interop check: a SaveData class with the game's 50 members, read and
// written by the runtime's own BinaryFormatter.
//
//   mono SavePeer.exe write FILE CASE   serialize the record CASE (new, first, played, odd) to FILE
//   mono SavePeer.exe check FILE CASE   deserialize FILE and compare every member with CASE
//
// The records must match the ones in InteropRecords.h member for member.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class SaveData
{
    public int mTotalCoins;
    public int mTotalDiamonds;
    public int mLevelsCompleted;
    public int mLanguageSelected;
    public int mTotalEnergy;
    public int mDailyBonusDay;
    public int mDailyBonusWeeks;
    public int mTotalTickets;
    public int mLockersOpened;
    public int mDiscardCount;
    public int mAvatar;
    public int mAvatarFrame;
    public int mLevelCupCake;
    public int mTasksReached;
    public float mVolumeSound;
    public float mVolumeMusic;
    public bool mVibrationStatus;
    public bool mIsFirstVisit;
    public bool mIsUnlimtedEnergy;
    public string mEnergyRefillTime;
    public string mEnergyUnlimitedTime;
    public string mDailyBonusCollectedTime;
    public string mSaleTime;
    public string mStorePackTime;
    public string mNameProfile;
    public string mSaleCoinsTime;
    public string mSaleDiamondsTime;
    public string mDailyTaskTime;
    public string mCupCakeTime;
    public List<int> mRestaurantsUnlocked = new List<int>();
    public List<int> mTableItemsLevel = new List<int>();
    public List<int> mPowerUpsUnlocked = new List<int>();
    public List<int> mPowerUpsAvailable = new List<int>();
    public List<int> mSubLevelCompleted = new List<int>();
    public List<int> mAchievements = new List<int>();
    public List<int> mAchievementsCollectedData = new List<int>();
    public List<int> mDailyTasks = new List<int>();
    public List<int> mDailyTasksOnBoard = new List<int>();
    public List<int> mDailyTasksActivated = new List<int>();
    public List<int> mDailyTasksCollected = new List<int>();
    public List<int> mAvatarsUnlocked = new List<int>();
    public List<int> mAvatarsFramesUnlocked = new List<int>();
    public List<int> mTicketsCollectedInEachRestaurant = new List<int>();
    public List<int> mStarsEarnedInEachRestaurant = new List<int>();
    public List<string> mIntroLevelsCompleted = new List<string>();
    public List<string> mTicketCollectedLevels = new List<string>();
    public bool mUpgradeIntroShown;
    public bool mDailyTaskGiftTaken;
    public List<int> mDailyTasksProgress = new List<int>();
    public List<int> mDailyTasksStarted = new List<int>();
}

// Our files name the game's own library; map any library's SaveData to this one.
sealed class AnyLibraryBinder : SerializationBinder
{
    public override Type BindToType(string assemblyName, string typeName)
    {
        if (typeName == "SaveData") return typeof(SaveData);
        return Type.GetType(typeName + ", " + assemblyName);
    }
}

static class Records
{
    static List<int> Fill(int count, int capacity, Func<int, int> f)
    {
        var l = new List<int>(capacity);
        for (int i = 0; i < count; i++) l.Add(f(i));
        return l;
    }

    public static SaveData Make(string which)
    {
        var d = new SaveData();
        if (which == "new") return d;
        if (which == "first" || which == "odd")
        {
            d.mTotalCoins = 250; d.mTotalDiamonds = 2; d.mTotalEnergy = 5;
            d.mVolumeSound = 1f; d.mVolumeMusic = 1f; d.mVibrationStatus = true; d.mIsFirstVisit = true;
            d.mEnergyRefillTime = ""; d.mEnergyUnlimitedTime = ""; d.mDailyBonusCollectedTime = "";
            d.mSaleTime = "12/24/2026 11:19:33 AM"; d.mStorePackTime = "12/24/2026 11:19:33 AM";
            d.mSaleCoinsTime = "12/25/2026 11:19:33 AM"; d.mSaleDiamondsTime = "12/25/2026 11:19:33 AM";
            d.mDiscardCount = 2; d.mLevelCupCake = 1; d.mNameProfile = "You";
            d.mDailyTasksOnBoard = Fill(4, 4, i => i); d.mDailyTasksCollected = Fill(4, 4, i => 0);
            d.mDailyTaskTime = "12/23/2026 11:19:33 AM";
            d.mRestaurantsUnlocked = Fill(6, 8, i => i == 0 ? 1 : 0);
            d.mSubLevelCompleted = Fill(200, 256, i => 0);
            d.mTableItemsLevel = Fill(112, 128, i => 1);
            d.mPowerUpsUnlocked = Fill(9, 16, i => (i == 6 || i == 7) ? 1 : 0);
            d.mPowerUpsAvailable = Fill(9, 16, i => 3);
            d.mAchievements = Fill(30, 32, i => 0);
            d.mAchievementsCollectedData = Fill(30, 32, i => 0);
            d.mAvatarsUnlocked = Fill(12, 16, i => i == 0 ? 1 : 0);
            d.mAvatarsFramesUnlocked = Fill(6, 8, i => i == 0 ? 1 : 0);
            d.mDailyTasks = Fill(12, 16, i => 0);
            d.mTicketsCollectedInEachRestaurant = Fill(6, 8, i => 0);
            d.mStarsEarnedInEachRestaurant = Fill(6, 8, i => 0);
            if (which == "odd")
            {
                d.mVolumeSound = float.NaN;
                d.mVolumeMusic = -0f;
                d.mIntroLevelsCompleted = new List<string> { "1_1", null, "", null, null };
                for (int i = 0; i < 300; i++) d.mIntroLevelsCompleted.Add(null);
                d.mIntroLevelsCompleted.Add("2_3");
                d.mTicketCollectedLevels = new List<string> { null };
            }
            return d;
        }
        if (which != "played") throw new ArgumentException("unknown record " + which);
        d.mTotalCoins = 123456; d.mTotalDiamonds = 789; d.mLevelsCompleted = 57; d.mLanguageSelected = 3;
        d.mTotalEnergy = 4; d.mDailyBonusDay = 6; d.mDailyBonusWeeks = 2; d.mTotalTickets = -41;
        d.mLockersOpened = 3; d.mDiscardCount = 3; d.mAvatar = 7; d.mAvatarFrame = 4; d.mLevelCupCake = 5;
        d.mTasksReached = 9; d.mVolumeSound = 0.25f; d.mVolumeMusic = 0.75f;
        d.mVibrationStatus = true; d.mIsFirstVisit = true; d.mIsUnlimtedEnergy = true;
        d.mEnergyRefillTime = "12/23/2026 9:05:00 AM";
        d.mEnergyUnlimitedTime = "";
        d.mDailyBonusCollectedTime = "12/22/2026 11:59:59 PM";
        string shared = string.Concat("1/1/2027 ", "12:00:00 AM");  // one object, used by two members
        d.mSaleTime = shared; d.mStorePackTime = shared;
        d.mNameProfile = "Zo\u00eb \u00dcnal \U0001F354 \u5bff\u53f8";
        d.mSaleCoinsTime = null;
        d.mSaleDiamondsTime = "2/28/2027 3:04:05 PM";
        d.mDailyTaskTime = "12/23/2026 12:00:00 AM";
        d.mCupCakeTime = "12/23/2026 3:19:33 PM";
        d.mRestaurantsUnlocked = Fill(6, 6, i => i < 4 ? 1 : 0);
        d.mTableItemsLevel = Fill(112, 300, i => i % 3 + 1);
        d.mPowerUpsUnlocked = Fill(9, 9, i => 1);
        d.mPowerUpsAvailable = Fill(9, 20, i => i * 11);
        d.mSubLevelCompleted = Fill(250, 1024, i => (i * 7) % 4);
        d.mAchievements = Fill(30, 64, i => i % 4);
        d.mAchievementsCollectedData = Fill(30, 30, i => i == 0 ? int.MinValue : (i == 29 ? int.MaxValue : i * 1000 + 17));
        d.mDailyTasks = Fill(12, 12, i => i * 5);
        d.mDailyTasksOnBoard = new List<int> { 3, 7, 1, 11 };
        d.mDailyTasksActivated = new List<int> { 3, 7, 1, 11 };
        d.mDailyTasksCollected = new List<int> { 1, 0, 1, 0 };
        d.mDailyTaskGiftTaken = true;
        d.mDailyTasksProgress = new List<int> { 4, 9, 0, 2 };
        d.mDailyTasksStarted = new List<int> { 1, 0, 1, 0 };
        d.mAvatarsUnlocked = Fill(12, 12, i => i % 2);
        d.mAvatarsFramesUnlocked = Fill(6, 6, i => 1);
        d.mTicketsCollectedInEachRestaurant = new List<int> { 6, 9, 12, 7, 4, 3 };
        d.mStarsEarnedInEachRestaurant = new List<int> { 45, 75, 100, 20, 0, 1 };
        d.mIntroLevelsCompleted = new List<string>(512);
        for (int l = 1; l <= 50; l++) for (int s = 1; s <= 3; s++) d.mIntroLevelsCompleted.Add(l + "_" + s);
        d.mTicketCollectedLevels = new List<string>(100);
        for (int l = 1; l <= 60; l++) d.mTicketCollectedLevels.Add(l + "_" + (l % 3 + 1));
        d.mTicketCollectedLevels.Add(d.mNameProfile);  // a string shared between a member and a list
        return d;
    }
}

static class Program
{
    static string Show(object v)
    {
        if (v == null) return "null";
        var ints = v as List<int>;
        if (ints != null) return "[" + string.Join(",", ints) + "] (count " + ints.Count + ")";
        var strs = v as List<string>;
        if (strs != null) return "[" + string.Join(",", strs.ConvertAll(s => s == null ? "null" : "\"" + s + "\"")) + "] (count " + strs.Count + ")";
        if (v is string) return "\"" + v + "\"";
        if (v is float) return ((float)v).ToString("R") + " (0x" + BitConverter.ToInt32(BitConverter.GetBytes((float)v), 0).ToString("x8") + ")";
        return v.ToString();
    }

    static bool Same(object a, object b)
    {
        if (a == null || b == null) return a == null && b == null;
        var ia = a as List<int>; var ib = b as List<int>;
        if (ia != null) { if (ib == null || ia.Count != ib.Count) return false; for (int i = 0; i < ia.Count; i++) if (ia[i] != ib[i]) return false; return true; }
        var sa = a as List<string>; var sb = b as List<string>;
        if (sa != null) { if (sb == null || sa.Count != sb.Count) return false; for (int i = 0; i < sa.Count; i++) if (sa[i] != sb[i]) return false; return true; }
        // Bit for bit: float.Equals holds NaN equal to NaN and -0 equal to 0.
        if (a is float) return b is float && BitConverter.ToInt32(BitConverter.GetBytes((float)a), 0) == BitConverter.ToInt32(BitConverter.GetBytes((float)b), 0);
        return a.Equals(b);
    }

    static int Main(string[] args)
    {
        if (args.Length != 3) { Console.Error.WriteLine("usage: SavePeer.exe write|check FILE new|first|played"); return 2; }
        var formatter = new BinaryFormatter();
        if (args[0] == "write")
        {
            using (var f = File.Create(args[1])) formatter.Serialize(f, Records.Make(args[2]));
            return 0;
        }
        if (args[0] != "check") { Console.Error.WriteLine("unknown command " + args[0]); return 2; }
        formatter.Binder = new AnyLibraryBinder();
        object read;
        using (var f = File.OpenRead(args[1])) read = formatter.Deserialize(f);
        var got = read as SaveData;
        if (got == null) { Console.Error.WriteLine("not a SaveData: " + read); return 1; }
        var want = Records.Make(args[2]);
        int bad = 0, count = 0;
        foreach (var field in typeof(SaveData).GetFields(BindingFlags.Public | BindingFlags.Instance))
        {
            count++;
            object a = field.GetValue(got), b = field.GetValue(want);
            if (!Same(a, b)) { bad++; Console.Error.WriteLine(field.Name + ": read " + Show(a) + ", expected " + Show(b)); }
        }
        if (count != 50) { Console.Error.WriteLine("peer class has " + count + " members"); return 1; }
        if (bad > 0) { Console.Error.WriteLine(bad + " members differ in " + args[1]); return 1; }
        Console.WriteLine("all 50 members equal (" + args[2] + ")");
        return 0;
    }
}
