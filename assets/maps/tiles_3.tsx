<?xml version='1.0' encoding='UTF-8'?>
<tileset version="1.8" name="tiles_3" tilecount="423" tilewidth="52" tileheight="52" spacing="4" margin="2" columns="24">
 <image source="../images/1x/tiles_3.png" width="1344" height="1008" />
 <tile id="92">
  <properties>
   <property name="drawn" value="0,38,52,14" />
  </properties>
 </tile>
 <tile id="94">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="95">
  <properties>
   <property name="drawn" value="38,48,14,4" />
  </properties>
 </tile>
 <tile id="98">
  <properties>
   <property name="drawn" value="0,0,50,50" />
  </properties>
 </tile>
 <tile id="99">
  <properties>
   <property name="drawn" value="0,48,4,4" />
  </properties>
 </tile>
 <tile id="102">
  <properties>
   <property name="drawn" value="2,0,50,50" />
  </properties>
 </tile>
 <tile id="103">
  <properties>
   <property name="drawn" value="0,16,52,36" />
  </properties>
 </tile>
 <tile id="105">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="106">
  <properties>
   <property name="drawn" value="32,42,20,10" />
  </properties>
 </tile>
 <tile id="109">
  <properties>
   <property name="drawn" value="0,0,44,24" />
  </properties>
 </tile>
 <tile id="110">
  <properties>
   <property name="drawn" value="0,48,8,4" />
  </properties>
 </tile>
 <tile id="113">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="115">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="117">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="119">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="120">
  <properties>
   <property name="drawn" value="0,48,52,4" />
  </properties>
 </tile>
 <tile id="122">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="125">
  <properties>
   <property name="drawn" value="0,0,50,50" />
  </properties>
 </tile>
 <tile id="128">
  <properties>
   <property name="drawn" value="2,0,50,50" />
  </properties>
 </tile>
 <tile id="129">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="131">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="136">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="138">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="140">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="142">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="143">
  <properties>
   <property name="drawn" value="0,32,52,20" />
  </properties>
 </tile>
 <tile id="145">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="148">
  <properties>
   <property name="drawn" value="0,0,50,50" />
  </properties>
 </tile>
 <tile id="149">
  <properties>
   <property name="drawn" value="0,48,20,4" />
  </properties>
 </tile>
 <tile id="152">
  <properties>
   <property name="drawn" value="2,0,50,50" />
  </properties>
 </tile>
 <tile id="153">
  <properties>
   <property name="drawn" value="0,20,52,32" />
  </properties>
 </tile>
 <tile id="155">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="156">
  <properties>
   <property name="drawn" value="16,46,36,6" />
  </properties>
 </tile>
 <tile id="159">
  <properties>
   <property name="drawn" value="0,0,44,24" />
  </properties>
 </tile>
 <tile id="160">
  <properties>
   <property name="drawn" value="0,40,26,12" />
  </properties>
 </tile>
 <tile id="163">
  <properties>
   <property name="drawn" value="8,0,44,24" />
  </properties>
 </tile>
 <tile id="164">
  <properties>
   <property name="drawn" value="0,14,52,38" />
  </properties>
 </tile>
 <tile id="166">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="168">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="170">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="171">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="173">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="174">
  <properties>
   <property name="drawn" value="34,48,18,4" />
  </properties>
 </tile>
 <tile id="177">
  <properties>
   <property name="drawn" value="0,0,50,50" />
  </properties>
 </tile>
 <tile id="180">
  <properties>
   <property name="drawn" value="2,0,50,50" />
  </properties>
 </tile>
 <tile id="181">
  <properties>
   <property name="drawn" value="0,16,52,36" />
  </properties>
 </tile>
 <tile id="183">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="184">
  <properties>
   <property name="drawn" value="28,42,24,10" />
  </properties>
 </tile>
 <tile id="187">
  <properties>
   <property name="drawn" value="0,0,44,24" />
  </properties>
 </tile>
 <tile id="188">
  <properties>
   <property name="drawn" value="0,48,34,4" />
  </properties>
 </tile>
 <tile id="191">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="193">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="195">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="197">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="198">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="200">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="201">
  <properties>
   <property name="drawn" value="36,46,16,6" />
  </properties>
 </tile>
 <tile id="204">
  <properties>
   <property name="drawn" value="0,0,50,50" />
  </properties>
 </tile>
 <tile id="207">
  <properties>
   <property name="drawn" value="2,0,50,50" />
  </properties>
 </tile>
 <tile id="208">
  <properties>
   <property name="drawn" value="0,14,52,38" />
  </properties>
 </tile>
 <tile id="210">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="211">
  <properties>
   <property name="drawn" value="32,40,20,12" />
  </properties>
 </tile>
 <tile id="216">
  <properties>
   <property name="drawn" value="8,0,44,24" />
  </properties>
 </tile>
 <tile id="217">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="219">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="221">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="223">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="225">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="230">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="236">
  <properties>
   <property name="drawn" value="0,22,52,30" />
  </properties>
 </tile>
 <tile id="239">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="241">
  <properties>
   <property name="drawn" value="0,0,52,50" />
  </properties>
 </tile>
 <tile id="242">
  <properties>
   <property name="drawn" value="40,0,12,52" />
  </properties>
 </tile>
 <tile id="243">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="244">
  <properties>
   <property name="drawn" value="40,14,12,38" />
  </properties>
 </tile>
 <tile id="245">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="246">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="247">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="248">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="249">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="250">
  <properties>
   <property name="drawn" value="42,14,10,38" />
  </properties>
 </tile>
 <tile id="251">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="252">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="253">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="254">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="255">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="256">
  <properties>
   <property name="drawn" value="42,14,10,38" />
  </properties>
 </tile>
 <tile id="257">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="258">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="259">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="260">
  <properties>
   <property name="drawn" value="42,0,10,52" />
  </properties>
 </tile>
 <tile id="261">
  <properties>
   <property name="drawn" value="0,0,28,52" />
  </properties>
 </tile>
 <tile id="262">
  <properties>
   <property name="drawn" value="42,14,10,38" />
  </properties>
 </tile>
 <tile id="263">
  <properties>
   <property name="drawn" value="0,14,28,38" />
  </properties>
 </tile>
 <tile id="264">
  <properties>
   <property name="drawn" value="0,30,28,22" />
  </properties>
 </tile>
 <tile id="265">
  <properties>
   <property name="drawn" value="0,0,28,22" />
  </properties>
 </tile>
 <tile id="266">
  <properties>
   <property name="drawn" value="0,32,52,20" />
  </properties>
 </tile>
 <tile id="267">
  <properties>
   <property name="drawn" value="0,0,52,22" />
  </properties>
 </tile>
 <tile id="268">
  <properties>
   <property name="drawn" value="30,32,22,20" />
  </properties>
 </tile>
 <tile id="269">
  <properties>
   <property name="drawn" value="0,34,22,18" />
  </properties>
 </tile>
 <tile id="270">
  <properties>
   <property name="drawn" value="0,32,52,20" />
  </properties>
 </tile>
 <tile id="271">
  <properties>
   <property name="drawn" value="0,0,52,22" />
  </properties>
 </tile>
 <tile id="272">
  <properties>
   <property name="drawn" value="30,32,22,20" />
  </properties>
 </tile>
 <tile id="273">
  <properties>
   <property name="drawn" value="0,32,22,20" />
  </properties>
 </tile>
 <tile id="274">
  <properties>
   <property name="drawn" value="0,32,52,20" />
  </properties>
 </tile>
 <tile id="275">
  <properties>
   <property name="drawn" value="0,0,52,20" />
  </properties>
 </tile>
 <tile id="276">
  <properties>
   <property name="drawn" value="30,32,22,20" />
  </properties>
 </tile>
 <tile id="277">
  <properties>
   <property name="drawn" value="0,32,22,20" />
  </properties>
 </tile>
 <tile id="278">
  <properties>
   <property name="drawn" value="0,32,52,20" />
  </properties>
 </tile>
 <tile id="279">
  <properties>
   <property name="drawn" value="0,0,52,16" />
  </properties>
 </tile>
 <tile id="280">
  <properties>
   <property name="drawn" value="30,32,22,20" />
  </properties>
 </tile>
 <tile id="281">
  <properties>
   <property name="drawn" value="0,32,22,20" />
  </properties>
 </tile>
 <tile id="282">
  <properties>
   <property name="drawn" value="46,48,6,4" />
  </properties>
 </tile>
 <tile id="283">
  <properties>
   <property name="drawn" value="0,48,42,4" />
  </properties>
 </tile>
 <tile id="284">
  <properties>
   <property name="drawn" value="36,0,16,52" />
  </properties>
 </tile>
 <tile id="285">
  <properties>
   <property name="drawn" value="0,0,42,52" />
  </properties>
 </tile>
 <tile id="286">
  <properties>
   <property name="drawn" value="40,24,12,28" />
  </properties>
 </tile>
 <tile id="287">
  <properties>
   <property name="drawn" value="0,22,32,30" />
  </properties>
 </tile>
 <tile id="288">
  <properties>
   <property name="drawn" value="44,0,8,10" />
  </properties>
 </tile>
 <tile id="289">
  <properties>
   <property name="drawn" value="0,0,30,10" />
  </properties>
 </tile>
 <tile id="290">
  <properties>
   <property name="drawn" value="38,32,14,20" />
  </properties>
 </tile>
 <tile id="291">
  <properties>
   <property name="drawn" value="0,32,26,20" />
  </properties>
 </tile>
 <tile id="292">
  <properties>
   <property name="drawn" value="38,0,14,12" />
  </properties>
 </tile>
 <tile id="293">
  <properties>
   <property name="drawn" value="0,0,38,40" />
  </properties>
 </tile>
 <tile id="294">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="295">
  <properties>
   <property name="drawn" value="0,0,52,14" />
  </properties>
 </tile>
 <tile id="296">
  <properties>
   <property name="drawn" value="36,0,16,52" />
  </properties>
 </tile>
 <tile id="297">
  <properties>
   <property name="drawn" value="0,0,14,52" />
  </properties>
 </tile>
 <tile id="298">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="299">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="300">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="301">
  <properties>
   <property name="drawn" value="38,38,14,14" />
  </properties>
 </tile>
 <tile id="302">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="303">
  <properties>
   <property name="drawn" value="0,0,52,14" />
  </properties>
 </tile>
 <tile id="304">
  <properties>
   <property name="drawn" value="36,0,16,52" />
  </properties>
 </tile>
 <tile id="305">
  <properties>
   <property name="drawn" value="0,0,14,52" />
  </properties>
 </tile>
 <tile id="306">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="307">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="308">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="309">
  <properties>
   <property name="drawn" value="38,38,14,14" />
  </properties>
 </tile>
 <tile id="310">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="311">
  <properties>
   <property name="drawn" value="0,0,52,14" />
  </properties>
 </tile>
 <tile id="312">
  <properties>
   <property name="drawn" value="36,0,16,52" />
  </properties>
 </tile>
 <tile id="313">
  <properties>
   <property name="drawn" value="0,0,14,52" />
  </properties>
 </tile>
 <tile id="314">
  <properties>
   <property name="drawn" value="42,42,10,10" />
  </properties>
 </tile>
 <tile id="315">
  <properties>
   <property name="drawn" value="40,40,12,12" />
  </properties>
 </tile>
 <tile id="316">
  <properties>
   <property name="drawn" value="48,48,4,4" />
  </properties>
 </tile>
 <tile id="317">
  <properties>
   <property name="drawn" value="38,38,14,14" />
  </properties>
 </tile>
 <tile id="318">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="319">
  <properties>
   <property name="drawn" value="0,0,52,14" />
  </properties>
 </tile>
 <tile id="320">
  <properties>
   <property name="drawn" value="34,0,18,52" />
  </properties>
 </tile>
 <tile id="321">
  <properties>
   <property name="drawn" value="0,0,14,52" />
  </properties>
 </tile>
 <tile id="322">
  <properties>
   <property name="drawn" value="38,38,14,14" />
  </properties>
 </tile>
 <tile id="323">
  <properties>
   <property name="drawn" value="38,38,14,14" />
  </properties>
 </tile>
 <tile id="324">
  <properties>
   <property name="drawn" value="38,38,14,14" />
  </properties>
 </tile>
 <tile id="325">
  <properties>
   <property name="drawn" value="38,38,14,14" />
  </properties>
 </tile>
 <tile id="326">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="327">
  <properties>
   <property name="drawn" value="0,8,52,44" />
  </properties>
 </tile>
 <tile id="328">
  <properties>
   <property name="drawn" value="38,26,14,26" />
  </properties>
 </tile>
 <tile id="330">
  <properties>
   <property name="drawn" value="2,38,10,14" />
  </properties>
 </tile>
 <tile id="339">
  <properties>
   <property name="drawn" value="48,46,4,6" />
  </properties>
 </tile>
 <tile id="340">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="341">
  <properties>
   <property name="drawn" value="0,40,52,12" />
  </properties>
 </tile>
 <tile id="342">
  <properties>
   <property name="drawn" value="0,46,4,6" />
  </properties>
 </tile>
 <tile id="343">
  <properties>
   <property name="drawn" value="44,0,8,32" />
  </properties>
 </tile>
 <tile id="344">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="345">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="346">
  <properties>
   <property name="drawn" value="0,0,8,32" />
  </properties>
 </tile>
 <tile id="347">
  <properties>
   <property name="drawn" value="32,28,20,24" />
  </properties>
 </tile>
 <tile id="348">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="349">
  <properties>
   <property name="drawn" value="0,34,52,18" />
  </properties>
 </tile>
 <tile id="350">
  <properties>
   <property name="drawn" value="0,28,20,24" />
  </properties>
 </tile>
 <tile id="351">
  <properties>
   <property name="drawn" value="42,0,10,6" />
  </properties>
 </tile>
 <tile id="352">
  <properties>
   <property name="drawn" value="0,0,52,6" />
  </properties>
 </tile>
 <tile id="353">
  <properties>
   <property name="drawn" value="0,0,52,6" />
  </properties>
 </tile>
 <tile id="354">
  <properties>
   <property name="drawn" value="0,0,10,6" />
  </properties>
 </tile>
 <tile id="355">
  <properties>
   <property name="drawn" value="42,44,10,8" />
  </properties>
 </tile>
 <tile id="356">
  <properties>
   <property name="drawn" value="0,30,52,22" />
  </properties>
 </tile>
 <tile id="357">
  <properties>
   <property name="drawn" value="0,24,52,28" />
  </properties>
 </tile>
 <tile id="358">
  <properties>
   <property name="drawn" value="0,24,52,28" />
  </properties>
 </tile>
 <tile id="359">
  <properties>
   <property name="drawn" value="0,32,18,20" />
  </properties>
 </tile>
 <tile id="360">
  <properties>
   <property name="drawn" value="44,44,8,8" />
  </properties>
 </tile>
 <tile id="366">
  <properties>
   <property name="drawn" value="0,38,12,14" />
  </properties>
 </tile>
 <tile id="367">
  <properties>
   <property name="drawn" value="38,0,14,14" />
  </properties>
 </tile>
 <tile id="368">
  <properties>
   <property name="drawn" value="0,0,52,22" />
  </properties>
 </tile>
 <tile id="369">
  <properties>
   <property name="drawn" value="0,0,52,34" />
  </properties>
 </tile>
 <tile id="371">
  <properties>
   <property name="drawn" value="0,0,52,46" />
  </properties>
 </tile>
 <tile id="372">
  <properties>
   <property name="drawn" value="0,0,52,16" />
  </properties>
 </tile>
 <tile id="373">
  <properties>
   <property name="drawn" value="0,0,14,8" />
  </properties>
 </tile>
 <tile id="374">
  <properties>
   <property name="drawn" value="46,2,6,18" />
  </properties>
 </tile>
 <tile id="376">
  <properties>
   <property name="drawn" value="2,0,50,52" />
  </properties>
 </tile>
 <tile id="377">
  <properties>
   <property name="drawn" value="44,26,8,26" />
  </properties>
 </tile>
 <tile id="379">
  <properties>
   <property name="drawn" value="0,16,10,36" />
  </properties>
 </tile>
 <tile id="380">
  <properties>
   <property name="drawn" value="6,0,46,52" />
  </properties>
 </tile>
 <tile id="382">
  <properties>
   <property name="drawn" value="0,0,46,52" />
  </properties>
 </tile>
 <tile id="383">
  <properties>
   <property name="drawn" value="0,36,52,16" />
  </properties>
 </tile>
 <tile id="384">
  <properties>
   <property name="drawn" value="0,40,8,12" />
  </properties>
 </tile>
 <tile id="385">
  <properties>
   <property name="drawn" value="10,0,42,50" />
  </properties>
 </tile>
 <tile id="387">
  <properties>
   <property name="drawn" value="0,0,46,50" />
  </properties>
 </tile>
 <tile id="388">
  <properties>
   <property name="drawn" value="12,0,24,52" />
  </properties>
 </tile>
 <tile id="389">
  <properties>
   <property name="drawn" value="12,0,26,52" />
  </properties>
 </tile>
 <tile id="390">
  <properties>
   <property name="drawn" value="20,26,32,26" />
  </properties>
 </tile>
 <tile id="392">
  <properties>
   <property name="drawn" value="0,10,44,42" />
  </properties>
 </tile>
 <tile id="393">
  <properties>
   <property name="drawn" value="12,0,40,42" />
  </properties>
 </tile>
 <tile id="395">
  <properties>
   <property name="drawn" value="0,0,40,42" />
  </properties>
 </tile>
 <tile id="396">
  <properties>
   <property name="drawn" value="22,14,30,38" />
  </properties>
 </tile>
 <tile id="397">
  <properties>
   <property name="drawn" value="0,6,52,46" />
  </properties>
 </tile>
 <tile id="398">
  <properties>
   <property name="drawn" value="0,14,30,38" />
  </properties>
 </tile>
 <tile id="399">
  <properties>
   <property name="drawn" value="36,18,16,34" />
  </properties>
 </tile>
 <tile id="400">
  <properties>
   <property name="drawn" value="0,10,52,42" />
  </properties>
 </tile>
 <tile id="401">
  <properties>
   <property name="drawn" value="0,18,16,34" />
  </properties>
 </tile>
 <tile id="402">
  <properties>
   <property name="drawn" value="6,38,34,14" />
  </properties>
 </tile>
 <tile id="403">
  <properties>
   <property name="drawn" value="2,0,42,52" />
  </properties>
 </tile>
 <tile id="404">
  <properties>
   <property name="drawn" value="4,0,44,52" />
  </properties>
 </tile>
 <tile id="405">
  <properties>
   <property name="drawn" value="10,12,42,40" />
  </properties>
 </tile>
 <tile id="406">
  <properties>
   <property name="drawn" value="8,0,26,52" />
  </properties>
 </tile>
 <tile id="407">
  <properties>
   <property name="drawn" value="6,12,40,40" />
  </properties>
 </tile>
 <tile id="408">
  <properties>
   <property name="drawn" value="6,0,40,52" />
  </properties>
 </tile>
 <tile id="409">
  <properties>
   <property name="drawn" value="0,6,52,46" />
  </properties>
 </tile>
 <tile id="410">
  <properties>
   <property name="drawn" value="12,40,38,12" />
  </properties>
 </tile>
 <tile id="411">
  <properties>
   <property name="drawn" value="2,0,48,52" />
  </properties>
 </tile>
 <tile id="412">
  <properties>
   <property name="drawn" value="4,28,46,24" />
  </properties>
 </tile>
 <tile id="413">
  <properties>
   <property name="drawn" value="4,0,46,52" />
  </properties>
 </tile>
 <tile id="414">
  <properties>
   <property name="drawn" value="10,0,36,12" />
  </properties>
 </tile>
 <tile id="415">
  <properties>
   <property name="drawn" value="4,2,44,50" />
  </properties>
 </tile>
 <tile id="416">
  <properties>
   <property name="drawn" value="12,0,24,22" />
  </properties>
 </tile>
 <tile id="418">
  <properties>
   <property name="drawn" value="4,6,46,44" />
  </properties>
 </tile>
 <tile id="419">
  <properties>
   <property name="drawn" value="6,8,42,36" />
  </properties>
 </tile>
 <tile id="420">
  <properties>
   <property name="drawn" value="12,4,28,48" />
  </properties>
 </tile>
 <tile id="421">
  <properties>
   <property name="drawn" value="8,2,40,42" />
  </properties>
 </tile>
 <tile id="422">
  <properties>
   <property name="drawn" value="0,6,52,40" />
  </properties>
 </tile>
</tileset>
