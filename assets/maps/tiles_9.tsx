<?xml version='1.0' encoding='UTF-8'?>
<tileset version="1.8" name="tiles_9" tilecount="330" tilewidth="52" tileheight="52" spacing="4" margin="2" columns="24">
 <image source="../images/1x/tiles_9.png" width="1344" height="784" />
 <tile id="92">
  <properties>
   <property name="drawn" value="0,48,52,4" />
  </properties>
 </tile>
 <tile id="94">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="95">
  <properties>
   <property name="drawn" value="48,48,4,4" />
  </properties>
 </tile>
 <tile id="98">
  <properties>
   <property name="drawn" value="0,0,38,38" />
  </properties>
 </tile>
 <tile id="101">
  <properties>
   <property name="drawn" value="14,0,38,38" />
  </properties>
 </tile>
 <tile id="102">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="104">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="105">
  <properties>
   <property name="drawn" value="44,48,8,4" />
  </properties>
 </tile>
 <tile id="108">
  <properties>
   <property name="drawn" value="0,0,20,12" />
  </properties>
 </tile>
 <tile id="111">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="113">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="115">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="117">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="123">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="129">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="134">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="139">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="141">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="146">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="149">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="151">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="157">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="163">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="172">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="178">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="183">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="188">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="190">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="195">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="197">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="199">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="201">
  <properties>
   <property name="drawn" value="0,0,52,38" />
  </properties>
 </tile>
 <tile id="202">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="203">
  <properties>
   <property name="drawn" value="0,0,26,52" />
  </properties>
 </tile>
 <tile id="204">
  <properties>
   <property name="drawn" value="44,14,8,38" />
  </properties>
 </tile>
 <tile id="205">
  <properties>
   <property name="drawn" value="0,14,26,38" />
  </properties>
 </tile>
 <tile id="206">
  <properties>
   <property name="drawn" value="0,30,26,22" />
  </properties>
 </tile>
 <tile id="207">
  <properties>
   <property name="drawn" value="0,0,22,22" />
  </properties>
 </tile>
 <tile id="208">
  <properties>
   <property name="drawn" value="44,0,8,52" />
  </properties>
 </tile>
 <tile id="209">
  <properties>
   <property name="drawn" value="0,0,26,52" />
  </properties>
 </tile>
 <tile id="210">
  <properties>
   <property name="drawn" value="44,14,8,38" />
  </properties>
 </tile>
 <tile id="211">
  <properties>
   <property name="drawn" value="0,14,24,38" />
  </properties>
 </tile>
 <tile id="212">
  <properties>
   <property name="drawn" value="0,30,24,22" />
  </properties>
 </tile>
 <tile id="213">
  <properties>
   <property name="drawn" value="0,0,26,22" />
  </properties>
 </tile>
 <tile id="214">
  <properties>
   <property name="drawn" value="46,0,6,52" />
  </properties>
 </tile>
 <tile id="215">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="216">
  <properties>
   <property name="drawn" value="46,14,6,38" />
  </properties>
 </tile>
 <tile id="217">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="218">
  <properties>
   <property name="drawn" value="0,30,26,22" />
  </properties>
 </tile>
 <tile id="219">
  <properties>
   <property name="drawn" value="0,0,26,22" />
  </properties>
 </tile>
 <tile id="220">
  <properties>
   <property name="drawn" value="46,0,6,52" />
  </properties>
 </tile>
 <tile id="221">
  <properties>
   <property name="drawn" value="0,0,26,52" />
  </properties>
 </tile>
 <tile id="222">
  <properties>
   <property name="drawn" value="46,14,6,38" />
  </properties>
 </tile>
 <tile id="223">
  <properties>
   <property name="drawn" value="0,14,26,38" />
  </properties>
 </tile>
 <tile id="224">
  <properties>
   <property name="drawn" value="0,30,26,22" />
  </properties>
 </tile>
 <tile id="225">
  <properties>
   <property name="drawn" value="0,0,26,22" />
  </properties>
 </tile>
 <tile id="226">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="227">
  <properties>
   <property name="drawn" value="0,0,52,12" />
  </properties>
 </tile>
 <tile id="228">
  <properties>
   <property name="drawn" value="30,36,22,16" />
  </properties>
 </tile>
 <tile id="229">
  <properties>
   <property name="drawn" value="0,36,22,16" />
  </properties>
 </tile>
 <tile id="230">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="231">
  <properties>
   <property name="drawn" value="30,36,22,16" />
  </properties>
 </tile>
 <tile id="232">
  <properties>
   <property name="drawn" value="0,36,22,16" />
  </properties>
 </tile>
 <tile id="233">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="234">
  <properties>
   <property name="drawn" value="30,36,22,16" />
  </properties>
 </tile>
 <tile id="235">
  <properties>
   <property name="drawn" value="0,36,22,16" />
  </properties>
 </tile>
 <tile id="236">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="237">
  <properties>
   <property name="drawn" value="30,36,22,16" />
  </properties>
 </tile>
 <tile id="238">
  <properties>
   <property name="drawn" value="0,36,22,16" />
  </properties>
 </tile>
 <tile id="239">
  <properties>
   <property name="drawn" value="44,48,8,4" />
  </properties>
 </tile>
 <tile id="240">
  <properties>
   <property name="drawn" value="0,48,28,4" />
  </properties>
 </tile>
 <tile id="241">
  <properties>
   <property name="drawn" value="42,0,10,42" />
  </properties>
 </tile>
 <tile id="242">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="243">
  <properties>
   <property name="drawn" value="44,30,8,22" />
  </properties>
 </tile>
 <tile id="244">
  <properties>
   <property name="drawn" value="0,30,26,22" />
  </properties>
 </tile>
 <tile id="245">
  <properties>
   <property name="drawn" value="44,0,8,8" />
  </properties>
 </tile>
 <tile id="246">
  <properties>
   <property name="drawn" value="0,0,26,8" />
  </properties>
 </tile>
 <tile id="247">
  <properties>
   <property name="drawn" value="44,42,8,10" />
  </properties>
 </tile>
 <tile id="248">
  <properties>
   <property name="drawn" value="0,42,30,10" />
  </properties>
 </tile>
 <tile id="249">
  <properties>
   <property name="drawn" value="44,0,8,30" />
  </properties>
 </tile>
 <tile id="250">
  <properties>
   <property name="drawn" value="0,0,30,30" />
  </properties>
 </tile>
 <tile id="251">
  <properties>
   <property name="drawn" value="0,46,52,6" />
  </properties>
 </tile>
 <tile id="252">
  <properties>
   <property name="drawn" value="0,0,52,10" />
  </properties>
 </tile>
 <tile id="253">
  <properties>
   <property name="drawn" value="46,0,6,52" />
  </properties>
 </tile>
 <tile id="254">
  <properties>
   <property name="drawn" value="0,0,10,52" />
  </properties>
 </tile>
 <tile id="255">
  <properties>
   <property name="drawn" value="46,46,6,6" />
  </properties>
 </tile>
 <tile id="256">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="258">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="260">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="262">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="266">
  <properties>
   <property name="drawn" value="2,0,50,52" />
  </properties>
 </tile>
 <tile id="267">
  <properties>
   <property name="drawn" value="0,0,50,52" />
  </properties>
 </tile>
 <tile id="270">
  <properties>
   <property name="drawn" value="48,46,4,6" />
  </properties>
 </tile>
 <tile id="271">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="272">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="273">
  <properties>
   <property name="drawn" value="0,46,4,6" />
  </properties>
 </tile>
 <tile id="274">
  <properties>
   <property name="drawn" value="48,0,4,22" />
  </properties>
 </tile>
 <tile id="275">
  <properties>
   <property name="drawn" value="0,0,52,36" />
  </properties>
 </tile>
 <tile id="276">
  <properties>
   <property name="drawn" value="0,0,52,36" />
  </properties>
 </tile>
 <tile id="277">
  <properties>
   <property name="drawn" value="0,0,4,22" />
  </properties>
 </tile>
 <tile id="278">
  <properties>
   <property name="drawn" value="40,34,12,18" />
  </properties>
 </tile>
 <tile id="279">
  <properties>
   <property name="drawn" value="0,30,52,22" />
  </properties>
 </tile>
 <tile id="280">
  <properties>
   <property name="drawn" value="0,30,52,22" />
  </properties>
 </tile>
 <tile id="281">
  <properties>
   <property name="drawn" value="0,34,12,18" />
  </properties>
 </tile>
 <tile id="282">
  <properties>
   <property name="drawn" value="40,0,12,4" />
  </properties>
 </tile>
 <tile id="283">
  <properties>
   <property name="drawn" value="0,0,52,4" />
  </properties>
 </tile>
 <tile id="284">
  <properties>
   <property name="drawn" value="0,0,52,4" />
  </properties>
 </tile>
 <tile id="285">
  <properties>
   <property name="drawn" value="0,0,12,4" />
  </properties>
 </tile>
 <tile id="286">
  <properties>
   <property name="drawn" value="20,34,18,18" />
  </properties>
 </tile>
 <tile id="288">
  <properties>
   <property name="drawn" value="0,0,36,52" />
  </properties>
 </tile>
 <tile id="289">
  <properties>
   <property name="drawn" value="22,0,30,14" />
  </properties>
 </tile>
 <tile id="291">
  <properties>
   <property name="drawn" value="0,0,26,24" />
  </properties>
 </tile>
 <tile id="292">
  <properties>
   <property name="drawn" value="4,0,44,52" />
  </properties>
 </tile>
 <tile id="293">
  <properties>
   <property name="drawn" value="36,42,16,10" />
  </properties>
 </tile>
 <tile id="294">
  <properties>
   <property name="drawn" value="0,42,16,10" />
  </properties>
 </tile>
 <tile id="295">
  <properties>
   <property name="drawn" value="24,0,28,52" />
  </properties>
 </tile>
 <tile id="297">
  <properties>
   <property name="drawn" value="0,22,16,30" />
  </properties>
 </tile>
 <tile id="298">
  <properties>
   <property name="drawn" value="24,0,28,52" />
  </properties>
 </tile>
 <tile id="300">
  <properties>
   <property name="drawn" value="0,0,4,4" />
  </properties>
 </tile>
 <tile id="301">
  <properties>
   <property name="drawn" value="2,4,50,48" />
  </properties>
 </tile>
 <tile id="302">
  <properties>
   <property name="drawn" value="2,0,50,52" />
  </properties>
 </tile>
 <tile id="303">
  <properties>
   <property name="drawn" value="0,0,48,52" />
  </properties>
 </tile>
 <tile id="304">
  <properties>
   <property name="drawn" value="4,34,40,18" />
  </properties>
 </tile>
 <tile id="305">
  <properties>
   <property name="drawn" value="4,0,44,52" />
  </properties>
 </tile>
 <tile id="306">
  <properties>
   <property name="drawn" value="4,0,44,52" />
  </properties>
 </tile>
 <tile id="307">
  <properties>
   <property name="drawn" value="2,20,48,32" />
  </properties>
 </tile>
 <tile id="310">
  <properties>
   <property name="drawn" value="12,0,28,52" />
  </properties>
 </tile>
 <tile id="311">
  <properties>
   <property name="drawn" value="28,46,14,6" />
  </properties>
 </tile>
 <tile id="312">
  <properties>
   <property name="drawn" value="2,0,48,52" />
  </properties>
 </tile>
 <tile id="313">
  <properties>
   <property name="drawn" value="8,0,40,52" />
  </properties>
 </tile>
 <tile id="314">
  <properties>
   <property name="drawn" value="0,16,46,36" />
  </properties>
 </tile>
 <tile id="315">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="316">
  <properties>
   <property name="drawn" value="8,22,44,30" />
  </properties>
 </tile>
 <tile id="318">
  <properties>
   <property name="drawn" value="0,22,44,30" />
  </properties>
 </tile>
 <tile id="319">
  <properties>
   <property name="drawn" value="16,0,36,38" />
  </properties>
 </tile>
 <tile id="320">
  <properties>
   <property name="drawn" value="0,0,52,36" />
  </properties>
 </tile>
 <tile id="321">
  <properties>
   <property name="drawn" value="0,0,36,38" />
  </properties>
 </tile>
 <tile id="322">
  <properties>
   <property name="drawn" value="0,0,52,48" />
  </properties>
 </tile>
 <tile id="323">
  <properties>
   <property name="drawn" value="4,0,44,52" />
  </properties>
 </tile>
 <tile id="324">
  <properties>
   <property name="drawn" value="6,0,40,52" />
  </properties>
 </tile>
 <tile id="325">
  <properties>
   <property name="drawn" value="8,8,38,36" />
  </properties>
 </tile>
 <tile id="326">
  <properties>
   <property name="drawn" value="4,2,44,46" />
  </properties>
 </tile>
 <tile id="327">
  <properties>
   <property name="drawn" value="0,6,52,38" />
  </properties>
 </tile>
 <tile id="328">
  <properties>
   <property name="drawn" value="4,2,44,50" />
  </properties>
 </tile>
 <tile id="329">
  <properties>
   <property name="drawn" value="6,16,44,26" />
  </properties>
 </tile>
</tileset>
