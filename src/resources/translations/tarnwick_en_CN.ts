<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>人体成分测量与管理系统 | Quenmorax V7.9.6</source>
        <translation>Body Composition Measurement and Management | Quenmorax V7.9.6</translation>
    </message>
    <message>
        <source>连接与设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>批量采集</source>
        <translation>Batch collection</translation>
    </message>
    <message>
        <source>通讯调试</source>
        <translation>Protocol test</translation>
    </message>
    <message>
        <source>用户列表</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>数据列表</source>
        <translation>Data list</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>曲线图</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>查看报告</source>
        <translation>View report</translation>
    </message>
    <message>
        <source>膳食建议</source>
        <translation>Nutrition advice</translation>
    </message>
    <message>
        <source>运动建议</source>
        <translation>Fitness advice</translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>tool</source>
        <translation>tool</translation>
    </message>
    <message>
        <source>人体成分测量与管理系统 · 数据保存在本机数据库中</source>
        <translation>Body composition measurement · data kept in the local database</translation>
    </message>
    <message>
        <source>Connecting Server DB...</source>
        <translation>Connecting Server DB...</translation>
    </message>
    <message>
        <source>远程数据库</source>
        <translation>Remote DB</translation>
    </message>
    <message>
        <source>   体成分仪状态:</source>
        <translation>   Instrument state:</translation>
    </message>
    <message>
        <source>未连接</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>连接仪器</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>手动查询仪器状态</source>
        <translation>Query instrument state</translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>测试人员信息</source>
        <translation>Person tested</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 编号&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Number&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 姓名</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Name</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 性别</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Sex</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt;出生日期</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt;Date of birth</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 身高</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Height</translation>
    </message>
    <message>
        <source>衣服重量</source>
        <translation>Clothes weight</translation>
    </message>
    <message>
        <source>手机</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>备注:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>读身份证</source>
        <translation>Read ID card</translation>
    </message>
    <message>
        <source>保存人员</source>
        <translation>Save person</translation>
    </message>
    <message>
        <source>添加人员</source>
        <translation>Add person</translation>
    </message>
    <message>
        <source>查人员数据</source>
        <translation>Person's data</translation>
    </message>
    <message>
        <source>人员列表</source>
        <translation>Persons</translation>
    </message>
    <message>
        <source>请输入姓名或编号查询,支持按姓氏模糊搜索</source>
        <translation>Search by name or number (surname prefix allowed)</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>操作医师姓名</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>【测量结果】</source>
        <translation>[Results]</translation>
    </message>
    <message>
        <source>开始主控测试</source>
        <translation>Start PC test</translation>
    </message>
    <message>
        <source>停止主控测试</source>
        <translation>Stop PC test</translation>
    </message>
    <message>
        <source>打印报告</source>
        <translation>Print report</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 姓名&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Name&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 身高&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Height&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 出生年月日&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Date of birth&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;* 性别&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;* Sex&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='grey'&gt;衣服重量&lt;/font&gt;</source>
        <translation>&lt;font color='grey'&gt;Clothes weight&lt;/font&gt;</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 出生年月日</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Date of birth</translation>
    </message>
    <message>
        <source>刷新列表:</source>
        <translation>Refresh list:</translation>
    </message>
    <message>
        <source>当前在主控测试状态,无法刷新列表,请先完成测试或停止主控</source>
        <translation>A PC-controlled test is running; finish or stop it before refreshing the list</translation>
    </message>
    <message>
        <source>软件模式不正确,请重启软件</source>
        <translation>The program is in an unexpected mode; please restart it</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>查询验证失败,该数据存在问题,建议直接删除</source>
        <translation>This result could not be read; it is damaged and is best deleted</translation>
    </message>
    <message>
        <source>操作医师姓名设置</source>
        <translation>Operator name</translation>
    </message>
    <message>
        <source>操作医师修改成功！</source>
        <translation>Operator name saved!</translation>
    </message>
    <message>
        <source>发生错误</source>
        <translation>An error occurred</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>此功能尚未提供。</source>
        <translation>This function is not available yet.</translation>
    </message>
    <message>
        <source>远程数据库功能尚未提供</source>
        <translation>Remote database not available yet</translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>体重控制(kg)</source>
        <translation>Weight control(kg)</translation>
    </message>
    <message>
        <source>体重控制(lb)</source>
        <translation>Weight control(lb)</translation>
    </message>
    <message>
        <source>肌肉(kg)</source>
        <translation>Muscle(kg)</translation>
    </message>
    <message>
        <source>肌肉(lb)</source>
        <translation>Muscle(lb)</translation>
    </message>
    <message>
        <source>测试序号</source>
        <translation>Test ID</translation>
    </message>
    <message>
        <source>去脂体重(kg)</source>
        <translation>Fat-free mass(kg)</translation>
    </message>
    <message>
        <source>去脂体重(lb)</source>
        <translation>Fat-free mass(lb)</translation>
    </message>
    <message>
        <source>骨质(kg)</source>
        <translation>Bone(kg)</translation>
    </message>
    <message>
        <source>骨质(lb)</source>
        <translation>Bone(lb)</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation>Body age</translation>
    </message>
    <message>
        <source>BMI</source>
        <translation>BMI</translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>基础代谢(kcal)</source>
        <translation>BMR(kcal)</translation>
    </message>
    <message>
        <source>身高(cm)</source>
        <translation>Height(cm)</translation>
    </message>
    <message>
        <source>总水分(kg)</source>
        <translation>Total water(kg)</translation>
    </message>
    <message>
        <source>总水分(lb)</source>
        <translation>Total water(lb)</translation>
    </message>
    <message>
        <source>内脏脂肪指数</source>
        <translation>Visceral fat index</translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>脂肪(kg)</source>
        <translation>Fat(kg)</translation>
    </message>
    <message>
        <source>脂肪(lb)</source>
        <translation>Fat(lb)</translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation>Waist-hip ratio</translation>
    </message>
    <message>
        <source>体重(kg)</source>
        <translation>Weight(kg)</translation>
    </message>
    <message>
        <source>体重(lb)</source>
        <translation>Weight(lb)</translation>
    </message>
    <message>
        <source>体脂率(%)</source>
        <translation>Body fat(%)</translation>
    </message>
    <message>
        <source>骨骼肌(kg)</source>
        <translation>Skeletal muscle(kg)</translation>
    </message>
    <message>
        <source>骨骼肌(lb)</source>
        <translation>Skeletal muscle(lb)</translation>
    </message>
    <message>
        <source>目标体重(kg)</source>
        <translation>Target weight(kg)</translation>
    </message>
    <message>
        <source>目标体重(lb)</source>
        <translation>Target weight(lb)</translation>
    </message>
    <message>
        <source>蛋白质(kg)</source>
        <translation>Protein(kg)</translation>
    </message>
    <message>
        <source>蛋白质(lb)</source>
        <translation>Protein(lb)</translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation>Body type</translation>
    </message>
    <message>
        <source>取消添加</source>
        <translation>Cancel adding</translation>
    </message>
    <message>
        <source>&lt;font color='red'&gt;*&lt;/font&gt; 编号</source>
        <translation>&lt;font color='red'&gt;*&lt;/font&gt; Number</translation>
    </message>
    <message>
        <source>正在测试中,禁止修改人员</source>
        <translation>A test is running; persons cannot be changed now</translation>
    </message>
    <message>
        <source>增加标识错误!</source>
        <translation>Unexpected form mode!</translation>
    </message>
    <message>
        <source>新建人员</source>
        <translation>New person</translation>
    </message>
    <message>
        <source>性别未填写!</source>
        <translation>Please choose the sex!</translation>
    </message>
    <message>
        <source>出生年份不正确!</source>
        <translation>The birth year is not valid!</translation>
    </message>
    <message>
        <source>姓名不得为空!</source>
        <translation>The name must not be empty!</translation>
    </message>
    <message>
        <source>用户编号不得为空!</source>
        <translation>The number must not be empty!</translation>
    </message>
    <message>
        <source>身高不得为空!</source>
        <translation>The height must not be empty!</translation>
    </message>
    <message>
        <source>身高不在正常范围内!</source>
        <translation>The height is out of range!</translation>
    </message>
    <message>
        <source>用户编号重复!请更换编号</source>
        <translation>This number exists already; please choose another</translation>
    </message>
    <message>
        <source>tableModel:</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>数据库结果表错误: %1</source>
        <translation>Database error: %1</translation>
    </message>
    <message>
        <source>请先点击“添加人员+”!</source>
        <translation>Please click "Add person" first!</translation>
    </message>
    <message>
        <source>数据已更新!</source>
        <translation>Data updated!</translation>
    </message>
    <message>
        <source>数据库人员信息列表错误: %1</source>
        <translation>Person list error: %1</translation>
    </message>
    <message>
        <source>用户编号不得超过32个字符!</source>
        <translation>The number must not be longer than 32 characters!</translation>
    </message>
    <message>
        <source>用户编号不能含有空格或字符 # * / \ : ? " &lt; &gt; |</source>
        <translation>The number must not contain blanks or the characters # * / \ : ? " &lt; &gt; |</translation>
    </message>
    <message>
        <source>远程数据库查询人员</source>
        <translation>Searching the remote database</translation>
    </message>
    <message>
        <source>重新连接远程数据库...</source>
        <translation>Reconnecting to the remote database...</translation>
    </message>
    <message>
        <source>重连成功</source>
        <translation>Reconnected</translation>
    </message>
    <message>
        <source>没有远程数据库连接</source>
        <translation>No remote database connection</translation>
    </message>
    <message>
        <source>重连失败,%1</source>
        <translation>Reconnect failed: %1</translation>
    </message>
    <message>
        <source>远程人员表的名称“%1”不可用</source>
        <translation>The remote person table name “%1” cannot be used</translation>
    </message>
    <message>
        <source>远程库也没有此人</source>
        <translation>Not found in the remote database either</translation>
    </message>
    <message>
        <source>没有身高</source>
        <translation>No height</translation>
    </message>
    <message>
        <source>将远程人员插入本地</source>
        <translation>Person copied from the remote database</translation>
    </message>
    <message>
        <source>编号%1已在本地存在,未插入</source>
        <translation>Number %1 exists locally already; not added</translation>
    </message>
    <message>
        <source>远程人员插入本地失败: %1</source>
        <translation>Could not copy the remote person: %1</translation>
    </message>
    <message>
        <source>人员查询服务器的回答无法识别</source>
        <translation>The person lookup server's answer was not understood</translation>
    </message>
    <message>
        <source>人员已存入本地数据库</source>
        <translation>Person saved to the local database</translation>
    </message>
    <message>
        <source>云端人员新增失败: %1</source>
        <translation>Could not add the person from the server: %1</translation>
    </message>
    <message>
        <source>请先点击添加人员</source>
        <translation>Please click "Add person" first</translation>
    </message>
    <message>
        <source>资源文件</source>
        <translation>Card reader files</translation>
    </message>
    <message>
        <source>Termb.dll未加载！</source>
        <translation>Termb.dll is not loaded!</translation>
    </message>
    <message>
        <source>读卡器程序不完整,缺少: %1</source>
        <translation>The card reader software is incomplete; missing: %1</translation>
    </message>
    <message>
        <source>身份证</source>
        <translation>ID card</translation>
    </message>
    <message>
        <source>读取身份证失败，请重新放置后再次读取！</source>
        <translation>Could not read the ID card; place it on the reader again and retry!</translation>
    </message>
    <message>
        <source>未连接身份证读卡器！</source>
        <translation>No ID card reader connected!</translation>
    </message>
    <message>
        <source>数据库备份</source>
        <translation>Database backup</translation>
    </message>
    <message>
        <source>数据库备份成功,信息已保存在%1!</source>
        <translation>Database backed up to %1!</translation>
    </message>
    <message>
        <source>数据库备份失败!</source>
        <translation>Database backup failed!</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>User guide</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quenmorax&lt;/b&gt;&lt;/p&gt;&lt;p&gt;请在此填写本机构的联系方式&lt;br&gt;(电话、电子邮箱、地址)。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quenmorax&lt;/b&gt;&lt;/p&gt;&lt;p&gt;Enter your institution's contact details here&lt;br&gt;(phone, e-mail, address).&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>单位识别码</source>
        <translation>Site ID</translation>
    </message>
    <message>
        <source>编号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>出生年</source>
        <translation>Birth year</translation>
    </message>
    <message>
        <source>出生月</source>
        <translation>Birth month</translation>
    </message>
    <message>
        <source>出生日</source>
        <translation>Birth day</translation>
    </message>
    <message>
        <source>身高</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>手机号</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>仪器型号</source>
        <translation>Instrument model</translation>
    </message>
    <message>
        <source>测试编号</source>
        <translation>Test ID</translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>身高(cm)</source>
        <translation>Height(cm)</translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation>Test date</translation>
    </message>
    <message>
        <source>脂肪(kg)</source>
        <translation>Fat(kg)</translation>
    </message>
    <message>
        <source>骨质(kg)</source>
        <translation>Bone(kg)</translation>
    </message>
    <message>
        <source>蛋白质(kg)</source>
        <translation>Protein(kg)</translation>
    </message>
    <message>
        <source>总水分(kg)</source>
        <translation>Total water(kg)</translation>
    </message>
    <message>
        <source>细胞内液</source>
        <translation>Intracellular water</translation>
    </message>
    <message>
        <source>细胞外液</source>
        <translation>Extracellular water</translation>
    </message>
    <message>
        <source>肌肉</source>
        <translation>Muscle</translation>
    </message>
    <message>
        <source>去脂体重</source>
        <translation>Fat-free mass</translation>
    </message>
    <message>
        <source>体重(kg)</source>
        <translation>Weight(kg)</translation>
    </message>
    <message>
        <source>标准体重(kg)</source>
        <translation>Standard weight(kg)</translation>
    </message>
    <message>
        <source>体重控制(kg)</source>
        <translation>Weight control(kg)</translation>
    </message>
    <message>
        <source>脂肪控制</source>
        <translation>Fat control</translation>
    </message>
    <message>
        <source>肌肉控制</source>
        <translation>Muscle control</translation>
    </message>
    <message>
        <source>体脂率(%)</source>
        <translation>Body fat(%)</translation>
    </message>
    <message>
        <source>骨骼肌</source>
        <translation>Skeletal muscle</translation>
    </message>
    <message>
        <source>体质指数(BMI)</source>
        <translation>Body mass index(BMI)</translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation>Waist-hip ratio</translation>
    </message>
    <message>
        <source>基础代谢</source>
        <translation>Basal metabolic rate</translation>
    </message>
    <message>
        <source>全身水肿系数</source>
        <translation>Whole-body edema index</translation>
    </message>
    <message>
        <source>内脏脂肪指数</source>
        <translation>Visceral fat index</translation>
    </message>
    <message>
        <source>皮下脂肪</source>
        <translation>Subcutaneous fat</translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation>Body age</translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation>Body type</translation>
    </message>
    <message>
        <source>脂肪肝风险系数</source>
        <translation>Fatty liver risk index</translation>
    </message>
    <message>
        <source>四肢骨骼肌指数</source>
        <translation>Appendicular skeletal muscle index</translation>
    </message>
    <message>
        <source>躯干脂肪</source>
        <translation>Trunk fat</translation>
    </message>
    <message>
        <source>躯干肌肉</source>
        <translation>Trunk muscle</translation>
    </message>
    <message>
        <source>躯干骨质</source>
        <translation>Trunk bone</translation>
    </message>
    <message>
        <source>躯干总水分</source>
        <translation>Trunk total water</translation>
    </message>
    <message>
        <source>躯干去脂体重</source>
        <translation>Trunk fat-free mass</translation>
    </message>
    <message>
        <source>左上肢脂肪</source>
        <translation>Left arm fat</translation>
    </message>
    <message>
        <source>左上肢肌肉</source>
        <translation>Left arm muscle</translation>
    </message>
    <message>
        <source>左上肢骨质</source>
        <translation>Left arm bone</translation>
    </message>
    <message>
        <source>左上肢总水分</source>
        <translation>Left arm total water</translation>
    </message>
    <message>
        <source>左上肢去脂体重</source>
        <translation>Left arm fat-free mass</translation>
    </message>
    <message>
        <source>右上肢脂肪</source>
        <translation>Right arm fat</translation>
    </message>
    <message>
        <source>右上肢肌肉</source>
        <translation>Right arm muscle</translation>
    </message>
    <message>
        <source>右上肢骨质</source>
        <translation>Right arm bone</translation>
    </message>
    <message>
        <source>右上肢总水分</source>
        <translation>Right arm total water</translation>
    </message>
    <message>
        <source>右上肢去脂体重</source>
        <translation>Right arm fat-free mass</translation>
    </message>
    <message>
        <source>左下肢脂肪</source>
        <translation>Left leg fat</translation>
    </message>
    <message>
        <source>左下肢肌肉</source>
        <translation>Left leg muscle</translation>
    </message>
    <message>
        <source>左下肢骨质</source>
        <translation>Left leg bone</translation>
    </message>
    <message>
        <source>左下肢总水分</source>
        <translation>Left leg total water</translation>
    </message>
    <message>
        <source>左下肢去脂体重</source>
        <translation>Left leg fat-free mass</translation>
    </message>
    <message>
        <source>右下肢脂肪</source>
        <translation>Right leg fat</translation>
    </message>
    <message>
        <source>右下肢肌肉</source>
        <translation>Right leg muscle</translation>
    </message>
    <message>
        <source>右下肢骨质</source>
        <translation>Right leg bone</translation>
    </message>
    <message>
        <source>右下肢总水分</source>
        <translation>Right leg total water</translation>
    </message>
    <message>
        <source>右下肢去脂体重</source>
        <translation>Right leg fat-free mass</translation>
    </message>
    <message>
        <source>左上肢水肿系数</source>
        <translation>Left arm edema index</translation>
    </message>
    <message>
        <source>右上肢水肿系数</source>
        <translation>Right arm edema index</translation>
    </message>
    <message>
        <source>躯干水肿系数</source>
        <translation>Trunk edema index</translation>
    </message>
    <message>
        <source>左下肢水肿系数</source>
        <translation>Left leg edema index</translation>
    </message>
    <message>
        <source>右下肢水肿系数</source>
        <translation>Right leg edema index</translation>
    </message>
    <message>
        <source>左上肢细胞内液</source>
        <translation>Left arm intracellular water</translation>
    </message>
    <message>
        <source>右上肢细胞内液</source>
        <translation>Right arm intracellular water</translation>
    </message>
    <message>
        <source>躯干细胞内液</source>
        <translation>Trunk intracellular water</translation>
    </message>
    <message>
        <source>左下肢细胞内液</source>
        <translation>Left leg intracellular water</translation>
    </message>
    <message>
        <source>右下肢细胞内液</source>
        <translation>Right leg intracellular water</translation>
    </message>
    <message>
        <source>左上肢细胞外液</source>
        <translation>Left arm extracellular water</translation>
    </message>
    <message>
        <source>右上肢细胞外液</source>
        <translation>Right arm extracellular water</translation>
    </message>
    <message>
        <source>躯干细胞外液</source>
        <translation>Trunk extracellular water</translation>
    </message>
    <message>
        <source>左下肢细胞外液</source>
        <translation>Left leg extracellular water</translation>
    </message>
    <message>
        <source>右下肢细胞外液</source>
        <translation>Right leg extracellular water</translation>
    </message>
    <message>
        <source>多余水分OH</source>
        <translation>Overhydration OH</translation>
    </message>
    <message>
        <source>干体重DW</source>
        <translation>Dry weight DW</translation>
    </message>
    <message>
        <source>主治医生姓名</source>
        <translation>Attending physician</translation>
    </message>
    <message>
        <source>“%1”的名称“%2”不可用: 只能含字母、数字和_,且不能以数字开头</source>
        <translation>The name “%2” for “%1” cannot be used: only letters, digits and _ are allowed, and it must not start with a digit</translation>
    </message>
</context>
<context>
    <name>connectconfig</name>
    <message>
        <source>系统设置</source>
        <translation>System settings</translation>
    </message>
    <message>
        <source>单位信息</source>
        <translation>Site information</translation>
    </message>
    <message>
        <source>单位名称</source>
        <translation>Site name</translation>
    </message>
    <message>
        <source>电话：</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>单位代码：</source>
        <translation>Site code:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>端口设置</source>
        <translation>Port settings</translation>
    </message>
    <message>
        <source>串口</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>网口</source>
        <translation>Network</translation>
    </message>
    <message>
        <source>通讯端口</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>串口设置</source>
        <translation>Serial port settings</translation>
    </message>
    <message>
        <source>串口扫描</source>
        <translation>Scan ports</translation>
    </message>
    <message>
        <source>网口设置</source>
        <translation>Network settings</translation>
    </message>
    <message>
        <source>仪器IP</source>
        <translation>Instrument IP</translation>
    </message>
    <message>
        <source>报告纸样式</source>
        <translation>Report sheet</translation>
    </message>
    <message>
        <source>使用白纸</source>
        <translation>Plain paper</translation>
    </message>
    <message>
        <source>使用专业报告纸</source>
        <translation>Preprinted report sheet</translation>
    </message>
    <message>
        <source>打印测试页</source>
        <translation>Print test page</translation>
    </message>
    <message>
        <source>军人报告</source>
        <translation>Military report</translation>
    </message>
    <message>
        <source>套打位置调整</source>
        <translation>Adjust print position</translation>
    </message>
    <message>
        <source>选择打印纸</source>
        <translation>Choose paper</translation>
    </message>
    <message>
        <source>选择报告纸样式</source>
        <translation>Choose sheet style</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>选择语言</source>
        <translation>Choose language</translation>
    </message>
    <message>
        <source>度量衡(默认SI)</source>
        <translation>Units (default SI)</translation>
    </message>
    <message>
        <source>kg/cm</source>
        <translation>kg/cm</translation>
    </message>
    <message>
        <source>lb/in</source>
        <translation>lb/in</translation>
    </message>
    <message>
        <source>选择度量衡</source>
        <translation>Choose units</translation>
    </message>
    <message>
        <source>备份地址设置</source>
        <translation>Backup folder</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>选择</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>选择备份报告名称样式规范</source>
        <translation>Backup file name</translation>
    </message>
    <message>
        <source>HTTP服务器地址设置</source>
        <translation>HTTP server addresses</translation>
    </message>
    <message>
        <source>获取人员</source>
        <translation>Person lookup</translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>上传报告图片</source>
        <translation>Report picture upload</translation>
    </message>
    <message>
        <source>自动连接-自动上传</source>
        <translation>Auto connect - auto upload</translation>
    </message>
    <message>
        <source>自动连接-不自动上传</source>
        <translation>Auto connect - no auto upload</translation>
    </message>
    <message>
        <source>不连接</source>
        <translation>Do not connect</translation>
    </message>
    <message>
        <source>远程数据库信息</source>
        <translation>Remote database</translation>
    </message>
    <message>
        <source>数据库IP地址</source>
        <translation>Database IP address</translation>
    </message>
    <message>
        <source>数据库名称</source>
        <translation>Database name</translation>
    </message>
    <message>
        <source>数据库用户名</source>
        <translation>Database user</translation>
    </message>
    <message>
        <source>数据库密码</source>
        <translation>Database password</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>远程数据库配置</source>
        <translation>Remote database setup</translation>
    </message>
    <message>
        <source>远程数据库连接</source>
        <translation>Remote database connection</translation>
    </message>
    <message>
        <source>数据库类型</source>
        <translation>Database type</translation>
    </message>
    <message>
        <source>FTP连接</source>
        <translation>FTP connection</translation>
    </message>
    <message>
        <source>FTP服务器IP</source>
        <translation>FTP server IP</translation>
    </message>
    <message>
        <source>FTP接口</source>
        <translation>FTP port</translation>
    </message>
    <message>
        <source>FTP服务器用户名</source>
        <translation>FTP user</translation>
    </message>
    <message>
        <source>FTP服务器密码</source>
        <translation>FTP password</translation>
    </message>
    <message>
        <source>FTP上传路径</source>
        <translation>FTP upload folder</translation>
    </message>
    <message>
        <source>ftp服务器连接</source>
        <translation>FTP server connection</translation>
    </message>
    <message>
        <source>报告打印基础字号</source>
        <translation>Report base font size</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>手动</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>打印模式</source>
        <translation>Print mode</translation>
    </message>
    <message>
        <source>发生错误</source>
        <translation>An error occurred</translation>
    </message>
    <message>
        <source>度量衡</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>此功能尚未提供。</source>
        <translation>This function is not available yet.</translation>
    </message>
    <message>
        <source>未知原因</source>
        <translation>Unknown reason</translation>
    </message>
    <message>
        <source>单位信息修改</source>
        <translation>Site information</translation>
    </message>
    <message>
        <source>单位信息修改成功！</source>
        <translation>Site information saved!</translation>
    </message>
    <message>
        <source>发生错误,单位信息修改失败！</source>
        <translation>An error occurred; the site information was not saved!</translation>
    </message>
    <message>
        <source>语言设置</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>语言设置为'%1',重启软件后生效</source>
        <translation>Language set to '%1'. Restart the program to apply it.</translation>
    </message>
    <message>
        <source>字号设置</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>字号只能是%1到%2之间的整数</source>
        <translation>The font size must be a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>基础字号修改成功！</source>
        <translation>Base font size saved!</translation>
    </message>
    <message>
        <source>报告纸打印模块调整</source>
        <translation>Report sheet print adjustment</translation>
    </message>
    <message>
        <source>仪器设置</source>
        <translation>Instrument settings</translation>
    </message>
    <message>
        <source>仪器通信调试模式修改成功！</source>
        <translation>Instrument protocol test mode saved!</translation>
    </message>
    <message>
        <source>通讯方式</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <source>仪器通信模式修改成功！</source>
        <translation>Instrument connection type saved!</translation>
    </message>
    <message>
        <source>仪器IP地址修改成功！</source>
        <translation>Instrument IP address saved!</translation>
    </message>
    <message>
        <source>远程数据库设置</source>
        <translation>Remote database settings</translation>
    </message>
    <message>
        <source>远程数据库修改成功,重启软件后生效</source>
        <translation>Remote database setting saved. Restart the program to apply it.</translation>
    </message>
    <message>
        <source>FTP服务器设置</source>
        <translation>FTP server settings</translation>
    </message>
    <message>
        <source>FTP服务器设置修改成功,重启软件后生效</source>
        <translation>FTP server setting saved. Restart the program to apply it.</translation>
    </message>
    <message>
        <source>远程数据库信息修改成功！</source>
        <translation>Remote database details saved!</translation>
    </message>
    <message>
        <source>远程数据库信息已保存,但系统的凭据存储无法访问,密码没有保存:它只在本次运行中有效,下次启动需要重新输入。</source>
        <translation>The remote database details were saved, but the system's credential store could not be reached, so the password was not stored: it holds only until the program is closed and must be entered again at the next start.</translation>
    </message>
    <message>
        <source>FTP服务器设置信息修改成功！</source>
        <translation>FTP server details saved!</translation>
    </message>
    <message>
        <source>FTP服务器设置已保存,但系统的凭据存储无法访问,密码没有保存:它只在本次运行中有效,下次启动需要重新输入。</source>
        <translation>The FTP server details were saved, but the system's credential store could not be reached, so the password was not stored: it holds only until the program is closed and must be entered again at the next start.</translation>
    </message>
    <message>
        <source>http服务器设置</source>
        <translation>HTTP server settings</translation>
    </message>
    <message>
        <source>http服务器地址修改成功！</source>
        <translation>HTTP server addresses saved!</translation>
    </message>
    <message>
        <source>http设置</source>
        <translation>HTTP settings</translation>
    </message>
    <message>
        <source>备份地址修改成功！</source>
        <translation>Backup folder saved!</translation>
    </message>
    <message>
        <source>备份报告名设置</source>
        <translation>Backup file name</translation>
    </message>
    <message>
        <source>备份报告名修改成功！</source>
        <translation>Backup file name saved!</translation>
    </message>
</context>
<context>
    <name>evaluation</name>
    <message>
        <source>测试编号无效,结果未保存</source>
        <translation>Invalid test ID; the result was not saved</translation>
    </message>
    <message>
        <source>接收的测试数据不完整,本条结果未保存</source>
        <translation>The received test data are incomplete; this result was not saved</translation>
    </message>
    <message>
        <source>没有测试人员信息,结果未保存</source>
        <translation>No person is set for this test; the result was not saved</translation>
    </message>
    <message>
        <source>测试人员性别未知,结果未保存</source>
        <translation>The tested person's sex is unknown; the result was not saved</translation>
    </message>
</context>
<context>
    <name>userdlg</name>
    <message>
        <source>单位标识,用户编号,姓名,性别,出生年,身高(cm),手机号, 备注</source>
        <translation>Site ID,Number,Name,Sex,Birth year,Height(cm),Phone, Note</translation>
    </message>
    <message>
        <source>用户列表</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>全部用户列表</source>
        <translation>All users</translation>
    </message>
    <message>
        <source>请输入姓名或编号查询</source>
        <translation>Search by name or number</translation>
    </message>
    <message>
        <source>搜索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>导入人员</source>
        <translation>Import persons</translation>
    </message>
    <message>
        <source>导出人员</source>
        <translation>Export persons</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>警告</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>没有所选用户！</source>
        <translation>No user selected!</translation>
    </message>
    <message>
        <source>删除用户</source>
        <translation>Delete users</translation>
    </message>
    <message>
        <source>你确定删除所选用户吗？</source>
        <translation>Do you really want to delete the selected users?</translation>
    </message>
    <message>
        <source>正在删除数据，请等待...</source>
        <translation>Deleting, please wait...</translation>
    </message>
    <message>
        <source>删除失败: %1</source>
        <translation>Delete failed: %1</translation>
    </message>
    <message>
        <source>CSV file</source>
        <translation>CSV file</translation>
    </message>
    <message>
        <source>Files (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>导出数据</source>
        <translation>Export data</translation>
    </message>
    <message>
        <source>文件无法打开!</source>
        <translation>The file cannot be opened!</translation>
    </message>
    <message>
        <source>正在导出数据，请等待...</source>
        <translation>Exporting, please wait...</translation>
    </message>
    <message>
        <source>导出失败: %1</source>
        <translation>Export failed: %1</translation>
    </message>
    <message>
        <source>已取消,已导出 %1 条</source>
        <translation>Cancelled; %1 rows exported</translation>
    </message>
    <message>
        <source>选择CSV文件</source>
        <translation>Choose a CSV file</translation>
    </message>
    <message>
        <source>导入数据</source>
        <translation>Import data</translation>
    </message>
    <message>
        <source>正在导入数据，请等待...</source>
        <translation>Importing, please wait...</translation>
    </message>
    <message>
        <source>导入失败,没有保存任何人员: %1</source>
        <translation>Import failed; no person was saved: %1</translation>
    </message>
    <message>
        <source>导入数据完成</source>
        <translation>Import finished</translation>
    </message>
    <message>
        <source>人员数据导入完成!</source>
        <translation>Person import finished!</translation>
    </message>
    <message>
        <source>导入 %1 人,已存在 %2 人,跳过格式不全的行 %3 行</source>
        <translation>%1 imported, %2 already present, %3 incomplete rows skipped</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
</TS>