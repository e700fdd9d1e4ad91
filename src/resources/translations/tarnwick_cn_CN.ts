<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>人体成分测量与管理系统 | Quenmorax V7.9.6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接与设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>批量采集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>通讯调试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上传数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>曲线图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查看报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>膳食建议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>运动建议</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>使用帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人体成分测量与管理系统 · 数据保存在本机数据库中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connecting Server DB...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   体成分仪状态:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>连接仪器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手动查询仪器状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>断开连接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试人员信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;grey&apos;&gt;* 编号&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;*&lt;/font&gt; 姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;*&lt;/font&gt; 性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;*&lt;/font&gt;出生日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;*&lt;/font&gt; 身高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>衣服重量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手机</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>读身份证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>添加人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查人员数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人员列表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请输入姓名或编号查询,支持按姓氏模糊搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>搜索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作医师姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>【测量结果】</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始主控测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止主控测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印报告</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;grey&apos;&gt;* 姓名&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;grey&apos;&gt;* 身高&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;grey&apos;&gt;* 出生年月日&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;grey&apos;&gt;* 性别&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;grey&apos;&gt;衣服重量&lt;/font&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;*&lt;/font&gt; 出生年月日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刷新列表:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前在主控测试状态,无法刷新列表,请先完成测试或停止主控</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>软件模式不正确,请重启软件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查询验证失败,该数据存在问题,建议直接删除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作医师姓名设置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作医师修改成功！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>发生错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此功能尚未提供。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>远程数据库功能尚未提供</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重控制(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重控制(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去脂体重(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去脂体重(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨质(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨质(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BMI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基础代谢(kcal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身高(cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总水分(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总水分(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内脏脂肪指数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体脂率(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨骼肌(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨骼肌(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标体重(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标体重(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质(lb)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消添加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;font color=&apos;red&apos;&gt;*&lt;/font&gt; 编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在测试中,禁止修改人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加标识错误!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新建人员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别未填写!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生年份不正确!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名不得为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号不得为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身高不得为空!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身高不在正常范围内!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号重复!请更换编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tableModel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库结果表错误: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请先点击“添加人员+”!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据已更新!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据库人员信息列表错误: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号不得超过32个字符!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号不能含有空格或字符 # * / \ : ? &quot; &lt; &gt; |</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>序号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>单位识别码</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生年</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身高</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>手机号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>备注</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>仪器型号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用户编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>出生日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身高(cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试日期</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨质(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>蛋白质(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>总水分(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准体重(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体重控制(kg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>肌肉控制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体脂率(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>骨骼肌</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体质指数(BMI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>腰臀比</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>基础代谢</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全身水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内脏脂肪指数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>皮下脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>身体年龄</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>健康评分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体型判定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>脂肪肝风险系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四肢骨骼肌指数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢脂肪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢肌肉</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢骨质</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢总水分</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢去脂体重</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢水肿系数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢细胞内液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左上肢细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右上肢细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>躯干细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左下肢细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右下肢细胞外液</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>多余水分OH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>干体重DW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主治医生姓名</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>evaluation</name>
    <message>
        <source>测试编号无效,结果未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接收的测试数据不完整,本条结果未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有测试人员信息,结果未保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>测试人员性别未知,结果未保存</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
